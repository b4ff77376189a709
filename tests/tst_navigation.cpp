// The window registry and the navigation between the ten windows, driven through real
// mouse events on the windows.

#include "support.h"

#include <QApplication>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <set>

using namespace dolls;
using namespace dolls::testing;

namespace {

// Where each menu button leads, and whether it shows its window before hiding the menu.
struct Route {
    const char *button;
    WindowId target;
    bool showFirst;     // the menu button
    bool backShowFirst; // the target's way back
};

const Route routes[] = {
    {"bboybutton", WindowId::Frmbboy, false, true},
    {"boypbutton", WindowId::Frmpinkboy, false, false},
    {"bgirlbutton", WindowId::Frmbgirl, true, false},
    {"pgirlbutton", WindowId::Frmpgirl, true, false},
    {"boytogbut", WindowId::Frmbyscloth, false, false},
    {"gtogbut", WindowId::Frmglscloth, false, false},
    {"mtogbut", WindowId::Frmmore, true, false},
    {"dollyprint", WindowId::Frmdoll, false, false},
    {"Image1", WindowId::Frmhelpdoll, false, false},
};

QStringList expectedOrder(bool showFirst, const QString &from, const QString &to)
{
    return showFirst ? QStringList{"show " + to, "hide " + from} : QStringList{"hide " + from, "show " + to};
}

// Runs the event loop the way main() does until the program ends; gives up after a while.
int runUntilEnd(const std::function<void()> &action)
{
    QTimer::singleShot(0, action);
    QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });
    return QApplication::exec();
}

} // namespace

class NavigationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    void startUpBuildsOnlyTheMenu()
    {
        ProgramRegistry registry;
        registry.show(WindowId::Frmstart);

        for (WindowId id : allWindows)
            QCOMPARE(registry.isBuilt(id), id == WindowId::Frmstart);
        ProgramWindow *menu = registry.window(WindowId::Frmstart);
        QVERIFY(menu->isVisible());
        QVERIFY(menu->isMaximized());
        // It covers the screen (the real X server case is checked exactly end to end).
        QVERIFY(menu->frameGeometry().contains(menu->screen()->availableGeometry()));
    }

    void menuButtonOpensItsWindowAndBack_data()
    {
        QTest::addColumn<int>("route");
        for (int i = 0; i < int(std::size(routes)); ++i)
            QTest::newRow(routes[i].button) << i;
    }

    void menuButtonOpensItsWindowAndBack()
    {
        QFETCH(int, route);
        const Route &r = routes[route];
        ProgramRegistry registry;
        registry.show(WindowId::Frmstart);
        ProgramWindow *menu = registry.window(WindowId::Frmstart);
        const QString targetName = windowDefinition(r.target).name;

        {
            ShowHideRecorder recorder;
            clickButton(menu, r.button);
            QCOMPARE(recorder.events, expectedOrder(r.showFirst, "Frmstart", targetName));
        }
        QCOMPARE(visibleWindows(registry), QList<WindowId>{r.target});
        for (WindowId id : allWindows)
            QCOMPARE(registry.isBuilt(id), id == WindowId::Frmstart || id == r.target);
        ProgramWindow *target = registry.window(r.target);
        QCOMPARE(target->isMaximized(), windowDefinition(r.target).maximised);

        {
            ShowHideRecorder recorder;
            clickBack(target);
            QCOMPARE(recorder.events, expectedOrder(r.backShowFirst, targetName, "Frmstart"));
        }
        QCOMPARE(visibleWindows(registry), QList<WindowId>{WindowId::Frmstart});

        // A second visit shows the same instance without building it again.
        clickButton(menu, r.button);
        QCOMPARE(registry.window(r.target), target);
        QVERIFY(target->isVisible());
        QCOMPARE(registry.window(r.target), target);
        QCOMPARE(visibleWindows(registry), QList<WindowId>{r.target});
    }

    void titleBarCloseGoesBackToTheMenu_data() { menuButtonOpensItsWindowAndBack_data(); }

    void titleBarCloseGoesBackToTheMenu()
    {
        QFETCH(int, route);
        const Route &r = routes[route];
        ProgramRegistry registry;
        registry.show(WindowId::Frmstart);
        ProgramWindow *menu = registry.window(WindowId::Frmstart);

        clickButton(menu, r.button);
        ProgramWindow *target = registry.window(r.target);
        {
            ShowHideRecorder recorder;
            QVERIFY(!target->close()); // the window is only hidden, never destroyed
            const QString name = target->objectName();
            QCOMPARE(recorder.events, expectedOrder(r.backShowFirst, name, "Frmstart"));
        }
        QCOMPARE(visibleWindows(registry), QList<WindowId>{WindowId::Frmstart});

        // It opens normally the next time.
        clickButton(menu, r.button);
        QCOMPARE(visibleWindows(registry), QList<WindowId>{r.target});
        QCOMPARE(target->isMaximized(), windowDefinition(r.target).maximised);
        QVERIFY(!target->isMinimized());
    }

    // A window minimised and then set aside comes back restored when it is shown again.
    void aMinimisedWindowComesBackRestored_data() { menuButtonOpensItsWindowAndBack_data(); }

    void aMinimisedWindowComesBackRestored()
    {
        QFETCH(int, route);
        const Route &r = routes[route];
        ProgramRegistry registry;
        registry.show(WindowId::Frmstart);
        clickButton(registry.window(WindowId::Frmstart), r.button);
        ProgramWindow *target = registry.window(r.target);
        target->setWindowState(target->windowState() | Qt::WindowMinimized);
        QVERIFY(target->isMinimized());
        registry.hide(r.target);
        registry.show(WindowId::Frmstart);

        clickButton(registry.window(WindowId::Frmstart), r.button);
        QVERIFY(target->isVisible());
        QVERIFY(!target->isMinimized());
        QCOMPARE(target->isMaximized(), windowDefinition(r.target).maximised);
    }

    void goodbyeEndsTheProgramAfterEveryWindowWasBuilt()
    {
        ProgramRegistry registry;
        registry.show(WindowId::Frmstart);
        ProgramWindow *menu = registry.window(WindowId::Frmstart);
        for (const Route &r : routes) {
            clickButton(menu, r.button);
            clickBack(registry.window(r.target));
        }
        for (WindowId id : allWindows)
            QVERIFY(registry.isBuilt(id));

        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        QCOMPARE(runUntilEnd([&] { clickButton(menu, "EXITBUT"); }), 0);
        QCOMPARE(lastClosed.count(), 0); // nothing was closed one by one
    }

    void closingTheMenuEndsTheProgram()
    {
        ProgramRegistry registry;
        registry.show(WindowId::Frmstart);
        QCOMPARE(runUntilEnd([&] { registry.window(WindowId::Frmstart)->close(); }), 0);
    }

    // A press builds the window its button opens, for the click to show it at once; a press
    // let go beside the button opens nothing.
    void aPressBuildsWhatItsClickShows()
    {
        ProgramRegistry registry;
        registry.show(WindowId::Frmstart);
        auto *button = registry.window(WindowId::Frmstart)->findChild<QAbstractButton *>(QStringLiteral("bgirlbutton"));
        QVERIFY(button);
        QTest::mousePress(button, Qt::LeftButton);
        QVERIFY(registry.isBuilt(WindowId::Frmbgirl));
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-5, -5));
        QCOMPARE(visibleWindows(registry), QList<WindowId>{WindowId::Frmstart});
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(visibleWindows(registry), QList<WindowId>{WindowId::Frmbgirl});
    }

    void clicksBesideTheButtonsDoNothing()
    {
        ProgramRegistry registry;
        registry.show(WindowId::Frmstart);
        ProgramWindow *menu = registry.window(WindowId::Frmstart);
        // On the caption PRINT A PAGE OF BOYS CLOTHES, on the border, between buttons,
        // and just outside the HELP button.
        for (QPoint p : {QPoint(190, 340), QPoint(10, 10), QPoint(400, 100), QPoint(353, 430),
                         QPoint(481, 430), QPoint(420, 401)}) {
            clickAt(menu, p);
            doubleClickAt(menu, p);
        }
        for (WindowId id : allWindows)
            QCOMPARE(registry.isBuilt(id), id == WindowId::Frmstart);
        QCOMPARE(visibleWindows(registry), QList<WindowId>{WindowId::Frmstart});
    }

    // Thousands of random clicks, double clicks, key presses and title-bar closes anywhere
    // on whichever window is up (GOODBYE aside).
    void randomStormKeepsOneWindowUp()
    {
        ProgramRegistry registry;
        std::array<ProgramWindow *, windowCount> seen{}; // each window as first met
        registry.show(WindowId::Frmstart);
        const QRect goodbye = button(registry.window(WindowId::Frmstart), "EXITBUT")->geometry();

        QRandomGenerator random(20261213);
        for (int i = 0; i < 4000; ++i) {
            // A PRINT hit on a sheet says there is no printer; the child answers it.
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Ok)->click();
            const QList<WindowId> visible = visibleWindows(registry);
            QCOMPARE(visible.size(), 1);
            ProgramWindow *window = registry.window(visible.front());
            ProgramWindow *&first = seen[indexOf(window->id())];
            if (!first)
                first = window;
            QCOMPARE(window, first); // never built a second time
            const QPoint p(random.bounded(window->width()), random.bounded(window->height()));
            const bool onMenu = window->id() == WindowId::Frmstart;
            switch (random.bounded(8)) {
            case 0:
                if (!onMenu)
                    window->close();
                break;
            case 1:
                QTest::keyClick(window->windowHandle(), random.bounded(2) ? Qt::Key_Return : Qt::Key_Space);
                break;
            case 2:
                if (!(onMenu && goodbye.contains(p)))
                    doubleClickAt(window, p);
                break;
            case 3: // aim at a button
                if (onMenu) {
                    const auto buttons = window->findChildren<QAbstractButton *>();
                    QAbstractButton *b = buttons.at(random.bounded(int(buttons.size())));
                    if (b->objectName() != "EXITBUT")
                        clickAt(window, b->geometry().center());
                } else {
                    clickBack(window);
                }
                break;
            default:
                if (!(onMenu && goodbye.contains(p)))
                    clickAt(window, p);
                break;
            }
        }
        QCOMPARE(visibleWindows(registry).size(), 1);
        for (WindowId id : allWindows) // the storm reached every window
            QVERIFY2(seen[indexOf(id)], windowName(id));
    }
};

QTEST_MAIN(NavigationTest)
#include "tst_navigation.moc"
