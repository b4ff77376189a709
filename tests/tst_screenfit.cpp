// The scene fitted to the screen it opens on: the scale chosen once at start, the windows
// filling their client area at it, and clicks, taps, double clicks and double taps landing
// on what is drawn. The same test runs on a screen of the design size (nothing changes),
// on a 1920 x 1080 screen, and on a Wayland compositor.


#include "app/platform.h"
#include "app/screenfit.h"
#include "boardsupport.h"

#include <QPointingDevice>
#include <QScreen>

using namespace dolls;
using namespace dolls::testing;

namespace {

QImage deviceArea(QWidget *window, const QRect &logical)
{
    const QImage all = grabRgb32(window);
    const qreal ratio = all.devicePixelRatio();
    return all.copy(QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio).toRect());
}

} // namespace

class tst_ScreenFit : public QObject
{
    Q_OBJECT

    qreal scale_ = 1.0;
    qreal platformRatio_ = 1.0; // what the desktop scales by itself
    std::unique_ptr<ProgramRegistry> registry_;
    QPointingDevice *touchScreen_ = nullptr;

    QWidget *shown(WindowId id)
    {
        registry_->show(id);
        QWidget *window = registry_->window(id);
        if (!QTest::qWaitForWindowExposed(window))
            return nullptr;
        // A compositor or window manager maximises the window a moment after it shows.
        if (id != WindowId::Frmhelpdoll
            && !QTest::qWaitFor([&] { return window->isMaximized() && window->width() >= designArea.width(); }, 3000)) {
            qWarning("%s is %d x %d, %s", qPrintable(window->objectName()), window->width(), window->height(),
                     window->isMaximized() ? "maximised" : "not maximised");
            return nullptr;
        }
        return window;
    }

    void tap(QWidget *window, QPoint at)
    {
        QTest::touchEvent(window->windowHandle(), touchScreen_).press(0, at, window->windowHandle());
        QTest::touchEvent(window->windowHandle(), touchScreen_).release(0, at, window->windowHandle());
    }

private slots:
    void initTestCase()
    {
        setUpApplication();
        platformRatio_ = QGuiApplication::primaryScreen()->devicePixelRatio();
        scale_ = fitScenesToScreen();
        qInfo("the scene is drawn at %g", scale_);
        touchScreen_ = QTest::createTouchDevice();
        registry_ = std::make_unique<ProgramRegistry>();
    }

    void cleanupTestCase() { registry_.reset(); }

    void scaleForClientArea_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("the design screen") << QSize(800, 600) << 1.0;
        QTest::newRow("1920 x 1080 less a title bar") << QSize(1920, 1061) << 1.76;
        QTest::newRow("1366 x 768 less a title bar") << QSize(1366, 749) << 1.24;
        QTest::newRow("5:4, width bound") << QSize(1280, 1005) << 1.6;
        QTest::newRow("2560 x 1440 less a title bar") << QSize(2560, 1421) << 2.36;
        QTest::newRow("exact fit is not rounded down") << QSize(1600, 1200) << 2.0;
        QTest::newRow("a netbook shrinks the scene") << QSize(1024, 581) << 0.96;
        QTest::newRow("never below three quarters") << QSize(640, 400) << 0.75;
        QTest::newRow("no screen") << QSize() << 1.0;
    }

    void scaleForClientArea()
    {
        QFETCH(QSize, client);
        QFETCH(qreal, scale);
        QCOMPARE(sceneScale(client), scale);
        if (client.isValid() && scale >= smallestSceneScale + 0.01) {
            QVERIFY(qRound(designArea.width() * scale) <= client.width());
            QVERIFY(qRound(designArea.height() * scale) <= client.height());
        }
    }

    // Every window is drawn at the one scale, the help window at its own size in logical
    // pixels, and a user's own choice of scaling is kept as it is.
    void oneScaleForEveryWindow()
    {
        if (scalingChosenByUser())
            QCOMPARE(scale_, 1.0);
        const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
        for (WindowId id : {WindowId::Frmstart, WindowId::Frmhelpdoll}) {
            QWidget *window = shown(id);
            QVERIFY(window);
            QVERIFY(qAbs(window->devicePixelRatioF() - ratio) < 1e-3);
            if (id == WindowId::Frmhelpdoll)
                QCOMPARE(window->size(), QSize(792, 428));
            registry_->hide(id);
        }
        QVERIFY(qAbs(ratio - scale_ * platformRatio_) < 1e-9);
    }

    // The menu and a board fill the client height (or its width on a 5:4 screen), from the
    // top-left corner, with the background colour in any strip left at the right.
    void sceneFillsClientArea_data()
    {
        QTest::addColumn<WindowId>("window");
        QTest::newRow("menu") << WindowId::Frmstart;
        QTest::newRow("board") << WindowId::Frmbboy;
    }

    void sceneFillsClientArea()
    {
        QFETCH(WindowId, window);
        QWidget *shownWindow = shown(window);
        QVERIFY(shownWindow);
        const QImage image = grabRgb32(shownWindow);
        const qreal ratio = image.devicePixelRatio();
        const QSize client = shownWindow->size();
        // In logical pixels the scene keeps its design size.
        QVERIFY2(client.width() >= designArea.width() - 1 && client.height() >= designArea.height() - 1,
                 qPrintable(QStringLiteral("client %1 x %2").arg(client.width()).arg(client.height())));
        const qreal fill = std::max(designArea.width() / qreal(client.width()), designArea.height() / qreal(client.height()));
        QVERIFY2(fill >= 0.95, qPrintable(QStringLiteral("the scene fills %1 of the client area").arg(fill)));
        // The scene is drawn at the screen's resolution, from its pixels made for it.
        QCOMPARE(image.size(), (QSizeF(client) * ratio).toSize());
        // Right of the scene lies one even colour; the scene's own last column is not all of it.
        const int right = qCeil(designArea.width() * ratio);
        if (image.width() - right > 4) {
            const QRgb strip = image.pixel(image.width() - 1, 0);
            bool even = true;
            for (int y = 0; y < image.height(); y += 7)
                for (int x = right + 1; x < image.width(); x += 7)
                    even = even && image.pixel(x, y) == strip;
            QVERIFY2(even, "the strip right of the scene is not the background colour");
            int scene = 0;
            for (int y = 0; y < image.height(); ++y)
                scene += image.pixel(right - 2, y) != strip;
            QVERIFY2(scene > image.height() / 4, "no scene at the right end of the design area");
        }
        registry_->hide(window);
    }

    // A garment goes on by a click or a tap on it in the wardrobe, and comes off by a
    // double click or a double tap on it on the doll, wherever the scale puts it.
    void garmentOnAndOff_data()
    {
        QTest::addColumn<bool>("touch");
        QTest::newRow("mouse") << false;
        QTest::newRow("finger") << true;
    }

    void garmentOnAndOff()
    {
        QFETCH(bool, touch);
        auto *board = qobject_cast<BoardWindow *>(shown(WindowId::Frmbboy));
        QVERIFY(board);
        // The red T-shirt: where it lies in the wardrobe and on the doll.
        const GarmentRow &redTshirt = board->wardrobe().garment(itemIndex(board->wardrobe(), "Imredt"));
        const QRect redTshirtInWardrobe = redTshirt.start, redTshirtOnDoll = redTshirt.putOn;
        const QImage dollBefore = deviceArea(board, redTshirtOnDoll);
        const QImage wardrobeBefore = deviceArea(board, redTshirtInWardrobe);

        const QPoint inWardrobe = redTshirtInWardrobe.center();
        if (touch)
            tap(board, inWardrobe);
        else
            clickAt(board, inWardrobe);
        QTRY_VERIFY2(deviceArea(board, redTshirtOnDoll) != dollBefore, "the T-shirt did not go on");
        QVERIFY(deviceArea(board, redTshirtInWardrobe) != wardrobeBefore);

        const QPoint onDoll = redTshirtOnDoll.center();
        if (touch) {
            tap(board, onDoll);
            tap(board, onDoll);
        } else {
            doubleClickAt(board, onDoll);
        }
        QTRY_COMPARE(deviceArea(board, redTshirtOnDoll), dollBefore);
        registry_->hide(WindowId::Frmbboy);
    }
};

QTEST_MAIN(tst_ScreenFit)
#include "tst_screenfit.moc"
