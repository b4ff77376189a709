// A storm of random clicks and double clicks all over each board, painted as it goes the
// way the window system asks for it: what the window shows must always be what a full
// repaint of its current state shows, so no repaint ever misses a place an item left or
// reached. The test command also runs this under AddressSanitizer and
// UndefinedBehaviorSanitizer.

#include "boardsupport.h"

#include <QRandomGenerator>
#include <QScreen>

using namespace dolls;
using namespace dolls::testing;

namespace {

// What the window system holds of the window: the result of every repaint so far.
QImage onScreen(QWidget *window)
{
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Pixels that differ by more than the smooth scaling of a partly repainted picture can
// make them differ (a step or two) from a full repaint.
int stalePixels(const QImage &shown, const QImage &fresh)
{
    if (shown.size() != fresh.size())
        return shown.width() * shown.height();
    int stale = 0;
    for (int y = 0; y < shown.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(fresh.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            if (colourDistance(a[x], b[x]) > 24)
                ++stale;
        }
    }
    return stale;
}

} // namespace

class BoardStormTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    void screenAlwaysShowsTheCurrentState_data()
    {
        QTest::addColumn<WindowId>("board");
        for (WindowId id : boardWindows)
            QTest::newRow(windowName(id)) << id;
    }

    void screenAlwaysShowsTheCurrentState()
    {
        QFETCH(WindowId, board);
        const int events = qEnvironmentVariableIntValue("DOLLS_STORM_EVENTS") > 0
            ? qEnvironmentVariableIntValue("DOLLS_STORM_EVENTS") : 3000;
        ProgramRegistry registry;
        BoardWindow *window = openBoard(registry, board);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const Wardrobe &w = window->wardrobe();
        // Keep clear of the way back to the menu: that is another test's business.
        const QRect back = window->findChild<QAbstractButton *>("Cmdback")->geometry();

        QRandomGenerator random(4242);
        int moves = 0;
        for (int n = 0; n < events; ++n) {
            // Aim at an item half of the time, anywhere the rest.
            QPoint p(random.bounded(window->width()), random.bounded(window->height()));
            if (random.bounded(2))
                p = w.rect(random.bounded(w.count())).center();
            if (back.contains(p))
                continue;
            const QList<QRect> before = rects(w);
            if (random.bounded(3) == 0)
                doubleClickAt(window, p);
            else
                clickAt(window, p);
            if (rects(w) != before)
                ++moves;
            // Now and then, let the window repaint what it was asked to and look at it.
            if (random.bounded(60) == 0 || n == events - 1) {
                QCoreApplication::processEvents();
                const QImage shown = onScreen(window);
                QCOMPARE(shown.size(), window->size());
                const int stale = stalePixels(shown, grabRgb32(window));
                QVERIFY2(stale == 0, qPrintable(QStringLiteral("%1 stale pixels after event %2").arg(stale).arg(n)));
            }
        }
        QVERIFY(moves > events / 10); // the storm really moved things
    }
};

QTEST_MAIN(BoardStormTest)
#include "tst_board_storm.moc"
