// A storm of random clicks and double clicks all over each board: afterwards every item
// lies at exactly one of its own rectangles and the layers are as they were. The test
// command also runs this under AddressSanitizer and UndefinedBehaviorSanitizer.

#include "boardsupport.h"

#include <QRandomGenerator>

using namespace dolls;
using namespace dolls::testing;

Q_DECLARE_METATYPE(dolls::WindowId)

class BoardStormTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    void stormLeavesEveryItemOnOneOfItsRectangles_data()
    {
        QTest::addColumn<WindowId>("board");
        for (WindowId id : {WindowId::Frmbboy, WindowId::Frmpinkboy, WindowId::Frmbgirl, WindowId::Frmpgirl}) {
            if (!boardDefinition(id).items.empty())
                QTest::newRow(windowDefinition(id).name) << id;
        }
    }

    void stormLeavesEveryItemOnOneOfItsRectangles()
    {
        QFETCH(WindowId, board);
        const int events = qEnvironmentVariableIntValue("DOLLS_STORM_EVENTS") > 0
            ? qEnvironmentVariableIntValue("DOLLS_STORM_EVENTS") : 100000;
        ProgramRegistry registry;
        BoardWindow *window = openBoard(registry, board);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const Wardrobe &w = window->wardrobe();
        // Keep clear of the way back to the menu: that is another test's business.
        const QRect back = window->findChild<QAbstractButton *>("Cmdback")->geometry();
        std::vector<QByteArray> order;
        for (int i = 0; i < w.count(); ++i)
            order.push_back(w.garment(i).name);

        QRandomGenerator random(4242);
        int moves = 0;
        for (int n = 0; n < events; ++n) {
            // Aim at an item half of the time, anywhere the rest.
            QPoint p(random.bounded(window->width()), random.bounded(window->height()));
            if (random.bounded(2))
                p = w.pixelRect(random.bounded(w.count())).center();
            if (back.contains(p))
                continue;
            const int item = w.itemAt(p);
            const QRectF before = item >= 0 ? w.rect(item) : QRectF();
            if (random.bounded(3) == 0)
                doubleClickAt(window, p);
            else
                clickAt(window, p);
            if (item >= 0 && w.rect(item) != before)
                ++moves;
            if (n % 500 == 0)
                QCoreApplication::processEvents(); // let it paint now and then
        }
        QVERIFY(moves > events / 10); // the storm really moved things

        for (int i = 0; i < w.count(); ++i) {
            const GarmentSpec &s = w.garment(i);
            const QRectF r = w.rect(i);
            const int matches = int(r == QRectF(s.start.left, s.start.top, s.start.width, s.start.height))
                + int(r == w.toTwips(s.putOn)) + int(r == w.toTwips(s.takeOff));
            QVERIFY2(matches >= 1, s.name);
            QCOMPARE(QByteArray(s.name), order[i]);
        }
        // The top-most item still wins wherever rectangles overlap.
        for (int n = 0; n < 2000; ++n) {
            const QPoint p(random.bounded(window->width()), random.bounded(window->height()));
            int expected = -1;
            for (int i = w.count() - 1; i >= 0; --i) {
                if (w.pixelRect(i).contains(p))
                    expected = i; // ends on the lowest index: the highest layer
            }
            QCOMPARE(w.itemAt(p), expected);
        }
    }
};

QTEST_MAIN(BoardStormTest)
#include "tst_board_storm.moc"
