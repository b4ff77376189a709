// The program as assistive tools see it through the toolkit's accessibility interfaces:
// names, roles, the garments' actions and state, and what building windows costs.

#include "boards/garmentaccessible.h"
#include "boardsupport.h"

#include <QAccessible>
#include <QApplication>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <memory>

using namespace dolls;
using namespace dolls::testing;


namespace {

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QAccessibleInterface *childNamed(QAccessibleInterface *parent, const QString &name)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface *child = parent->child(i);
        if (child && child->text(QAccessible::Name) == name)
            return child;
    }
    return nullptr;
}

// Every object below `root`, depth first.
void collect(QAccessibleInterface *root, QList<QAccessibleInterface *> &all)
{
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *child = root->child(i);
        if (!child)
            continue;
        all << child;
        collect(child, all);
    }
}

// The board as drawn within `area`, leaving out its button: only one of two boards can
// hold the keyboard focus, which its button shows.
QImage shown(BoardWindow *board, const QRect &area)
{
    QImage image = board->grab(area).toImage();
    QPainter(&image).fillRect(board->findChild<QPushButton *>()->geometry(), Qt::black);
    return image;
}

// What one step does to a garment: through a tool's action on one board, through the mouse
// on another, with the description the tool reads afterwards.
enum class Gesture { Click, DoubleClick };
struct Step {
    const char *item;
    const char *action;
    Gesture mouse;
    const char *description;
};

// A key as the window system delivers it: to the widget with the focus, else the active window.
void press(int key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

// What has the keyboard focus: a control's name, or the board's garment's item name.
QString focused()
{
    QWidget *widget = QApplication::focusWidget();
    if (auto *board = qobject_cast<BoardWindow *>(widget))
        return board->focusedGarment() >= 0 ? board->wardrobe().garment(board->focusedGarment()).name : QStringLiteral("board");
    return widget ? widget->objectName() : QString();
}

// The events the toolkit hands to the platform's bridge, while a Recorder lives: the
// platform's accessibility is switched on, as a tool's arrival does, and the events are
// kept instead of being sent.
struct Told {
    QAccessible::Event type;
    int child;
};
QList<Told> told;

struct Recorder {
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QAccessible::UpdateHandler before = nullptr;
    Recorder()
    {
        told.clear();
        if (!platform)
            return;
        platform->setActive(true);
        before = QAccessible::installUpdateHandler([](QAccessibleEvent *event) { told << Told{event->type(), event->child()}; });
    }
    ~Recorder()
    {
        if (!platform)
            return;
        QAccessible::installUpdateHandler(before);
        platform->setActive(false);
    }
};

// An assistive tool listens for as long as this lives.
struct ToolListening {
    ToolListening() { QAccessible::setActive(true); }
    ~ToolListening() { QAccessible::setActive(false); }
};

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowRegistry> registry;

private slots:
    void initTestCase() { setUpApplication(); }
    void init() { registry = std::make_unique<ProgramRegistry>(); }
    void cleanup() { registry.reset(); }

    void everyControlIsNamedOncePerWindow_data()
    {
        QTest::addColumn<WindowId>("window");
        for (WindowId id : allWindows)
            QTest::newRow(windowName(id)) << id;
    }

    // The window is read by its caption; every object in it has a name, and no two alike.
    void everyControlIsNamedOncePerWindow()
    {
        QFETCH(WindowId, window);
        registry->show(window);
        QWidget *widget = registry->window(window);
        QAccessibleInterface *root = accessible(widget);
        QVERIFY(root);
        // A board is read by its doll's name: the caption's words ("Brown boy", "BROWN BOY").
        QCOMPARE(root->text(QAccessible::Name).toLower(), QString::fromUtf8(windowDefinition(window).caption).toLower());

        QList<QAccessibleInterface *> all;
        collect(root, all);
        QVERIFY(!all.isEmpty());
        QSet<QString> names;
        for (QAccessibleInterface *object : all) {
            const QString name = object->text(QAccessible::Name).trimmed();
            QVERIFY2(!name.isEmpty(), qPrintable(QStringLiteral("an unnamed %1").arg(int(object->role()))));
            QVERIFY2(!names.contains(name), qPrintable(name + " twice"));
            names << name;
            QCOMPARE(object->parent()->object(), widget); // reached back from its child
        }
    }

    // The picture buttons say what they open, and their press action opens it.
    void menuButtonsOpenWhatTheySay_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<WindowId>("opens");
        QTest::newRow("brown boy") << "Brown boy" << WindowId::Frmbboy;
        QTest::newRow("pink boy") << "Pink boy" << WindowId::Frmpinkboy;
        QTest::newRow("brown girl") << "Brown girl" << WindowId::Frmbgirl;
        QTest::newRow("pink girl") << "Pink girl" << WindowId::Frmpgirl;
        QTest::newRow("boys' clothes") << "Print a page of boys' clothes" << WindowId::Frmbyscloth;
        QTest::newRow("girls' clothes") << "Print a page of girls' clothes" << WindowId::Frmglscloth;
        QTest::newRow("all the dolls") << "Print all the dolls" << WindowId::Frmdoll;
        QTest::newRow("more clothes") << "Print some more clothes" << WindowId::Frmmore;
        QTest::newRow("help") << "Help" << WindowId::Frmhelpdoll;
    }

    void menuButtonsOpenWhatTheySay()
    {
        QFETCH(QString, name);
        QFETCH(WindowId, opens);
        registry->show(WindowId::Frmstart);
        QAccessibleInterface *button = childNamed(accessible(registry->window(WindowId::Frmstart)), name);
        QVERIFY(button);
        QCOMPARE(button->role(), QAccessible::Button);
        QAccessibleActionInterface *actions = button->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        actions->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(visibleWindows(*registry), QList<WindowId>{opens});
    }

    void goodbyeIsNamed()
    {
        registry->show(WindowId::Frmstart);
        QAccessibleInterface *menu = accessible(registry->window(WindowId::Frmstart));
        QAccessibleInterface *goodbye = childNamed(menu, QStringLiteral("Goodbye"));
        QVERIFY(goodbye);
        QCOMPARE(goodbye->object()->objectName(), QStringLiteral("EXITBUT"));
    }

    // One board driven by a tool's actions, a second one by the mouse: after every step
    // both hold every garment in the same rectangle and look exactly alike.
    void actionsDoWhatTheMouseDoes_data()
    {
        QTest::addColumn<WindowId>("window");
        QTest::addColumn<QList<Step>>("steps");
        using G = Gesture;
        QTest::newRow("normal item") << WindowId::Frmbboy
                                     << QList<Step>{{"Imredt", "Put on", G::Click, "on the doll"},
                                                    {"Imredt", "Put on", G::Click, "on the doll"},
                                                    {"Imredt", "Take off", G::DoubleClick, "in the wardrobe"}};
        QTest::newRow("reversed item") << WindowId::Frmpinkboy
                                       << QList<Step>{{"Igtr", "Put on", G::DoubleClick, "on the doll"},
                                                      {"Igtr", "Take off", G::Click, "in the wardrobe"},
                                                      {"Imgt", "Take off", G::Click, "in the wardrobe"},
                                                      {"Imgt", "Put on", G::DoubleClick, "on the doll"}};
        // The jeans lie above the camouflage trousers, so the mouse reaches them there.
        QTest::newRow("shared put-on place") << WindowId::Frmbboy
                                             << QList<Step>{{"Imcomg", "Put on", G::Click, "on the doll"},
                                                            {"Imjean", "Put on", G::Click, "on the doll"},
                                                            {"Imjean", "Take off", G::DoubleClick, "in the wardrobe"},
                                                            {"Imcomg", "Take off", G::DoubleClick, "in the wardrobe"}};
        QTest::newRow("taken off to a new place") << WindowId::Frmbboy
                                                  << QList<Step>{{"Imboots", "Put on", G::Click, "on the doll"},
                                                                 {"Imboots", "Take off", G::DoubleClick, "in the wardrobe"},
                                                                 {"Imboots", "Put on", G::Click, "on the doll"}};
        QTest::newRow("pink boy's own units") << WindowId::Frmpinkboy
                                              << QList<Step>{{"glass1", "Put on", G::Click, "on the doll"},
                                                             {"glass1", "Take off", G::DoubleClick, "in the wardrobe"}};
    }

    void actionsDoWhatTheMouseDoes()
    {
        QFETCH(WindowId, window);
        QFETCH(QList<Step>, steps);
        auto *tool = openBoard(*registry, window);
        QVERIFY(tool);
        GarmentPictures pictures;
        BoardWindow mouse(boardDefinition(window), pictures);
        mouse.setGeometry(tool->geometry());
        mouse.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mouse));
        QAccessibleInterface *toolBoard = accessible(tool);
        QAccessibleInterface *mouseBoard = accessible(&mouse);
        const Wardrobe &w = tool->wardrobe();
        const QRect area(QPoint(), tool->size().boundedTo(mouse.size()));
        QVERIFY(area.width() >= 790 && area.height() >= 590);

        for (const Step &step : steps) {
            const int item = itemIndex(w, step.item);
            const QString name = QString::fromUtf8(w.garment(item).description).replace(QLatin1Char('-'), QLatin1Char(' '));
            QAccessibleInterface *garment = childNamed(toolBoard, name);
            QVERIFY2(garment, step.item);
            QCOMPARE(garment->role(), QAccessible::Button);
            QCOMPARE(garment->actionInterface()->actionNames(), (QStringList{"Put on", "Take off"}));
            garment->actionInterface()->doAction(QString::fromLatin1(step.action));

            const QPoint p = pointOn(mouse.wardrobe(), item);
            QVERIFY2(p.x() >= 0, step.item);
            if (step.mouse == Gesture::Click)
                clickAt(&mouse, p);
            else
                doubleClickAt(&mouse, p);

            const QString what = QStringLiteral("%1 %2").arg(step.item, step.action);
            QVERIFY2(rects(w) == rects(mouse.wardrobe()), qPrintable(what));
            QCOMPARE(garment->text(QAccessible::Description), QString::fromLatin1(step.description));
            // The mouse-driven board's object tells the same, read afresh.
            QCOMPARE(childNamed(mouseBoard, name)->text(QAccessible::Description), QString::fromLatin1(step.description));
            QVERIFY2(shown(tool, area) == shown(&mouse, area), qPrintable(what));
        }
    }

    // A tool can take off a garment that another one covers, which the mouse cannot reach.
    void coveredGarmentComesOffByItsAction()
    {
        BoardWindow *board = openBoard(*registry, WindowId::Frmbboy);
        QAccessibleInterface *window = accessible(board);
        QAccessibleInterface *shirt = childNamed(window, QStringLiteral("red T shirt"));
        QAccessibleInterface *jacket = childNamed(window, QStringLiteral("black zip neck fleece jacket"));
        QVERIFY(shirt && jacket);
        shirt->actionInterface()->doAction(QStringLiteral("Put on"));
        jacket->actionInterface()->doAction(QStringLiteral("Put on"));
        QVERIFY(jacket->rect().contains(shirt->rect()));
        shirt->actionInterface()->doAction(QStringLiteral("Take off"));
        QCOMPARE(shirt->text(QAccessible::Description), QStringLiteral("in the wardrobe"));
        QCOMPARE(jacket->text(QAccessible::Description), QStringLiteral("on the doll"));
    }

    // Where a garment is on the screen: its rectangle as drawn, and what lies at a point.
    void garmentExtentsFollowIt()
    {
        BoardWindow *board = openBoard(*registry, WindowId::Frmbboy);
        QAccessibleInterface *window = accessible(board);
        QAccessibleInterface *shirt = childNamed(window, QStringLiteral("red T shirt"));
        QVERIFY(shirt);
        const QPoint origin = board->mapToGlobal(QPoint(0, 0));
        // Its start rectangle, then its place on the doll.
        QCOMPARE(shirt->rect(), QRect(origin + QPoint(126, 84), QSize(59, 71)));
        shirt->actionInterface()->doAction(QStringLiteral("Put on"));
        QCOMPARE(shirt->rect(), QRect(origin + QPoint(336, 156), QSize(107, 131)));
        const QPoint centre = shirt->rect().center();
        QCOMPARE(window->childAt(centre.x(), centre.y()), shirt);
        QCOMPARE(window->indexOfChild(shirt), itemIndex(board->wardrobe(), "Imredt"));
        QCOMPARE(shirt->parent(), window);
        // BACK TO MENU lies above every garment.
        QAccessibleInterface *back = childNamed(window, QStringLiteral("BACK TO MENU"));
        QVERIFY(back);
        const QPoint onBack = back->rect().center();
        QCOMPARE(window->childAt(onBack.x(), onBack.y()), back);
    }

    // Two garments with one description are still told apart, in table order.
    void sharedDescriptionsAreNumbered()
    {
        const std::vector<GarmentRow> table = {
            {"a", "red-tshirt", {1, 1}, {0, 0, 1, 1}, {2, 0, 1, 1}, {0, 0, 1, 1}, "red T-shirt"},
            {"b", "blue-jumper", {1, 1}, {0, 2, 1, 1}, {2, 2, 1, 1}, {0, 2, 1, 1}, "blue jumper"},
            {"c", "red-tshirt", {1, 1}, {0, 4, 1, 1}, {2, 4, 1, 1}, {0, 4, 1, 1}, "red T-shirt"},
        };
        const Wardrobe wardrobe(table);
        QCOMPARE(garmentNames(wardrobe), (QStringList{"red T shirt 1", "blue jumper", "red T shirt 2"}));
    }

    // With no assistive tool the menu's pictures take no focus: Tab and the arrows move
    // nothing. With one, they move through the pictures in reading order, round, and Enter
    // and Space press the picture with the focus.
    void menuKeyboardOnlyForTools()
    {
        registry->show(WindowId::Frmstart);
        QWidget *menu = registry->window(WindowId::Frmstart);
        QVERIFY(QTest::qWaitForWindowActive(menu));
        for (int key : {Qt::Key_Tab, Qt::Key_Right, Qt::Key_Down})
            press(key);
        QCOMPARE(focused(), QString());

        ToolListening tool;
        const QStringList reading = {"bboybutton", "boypbutton", "bgirlbutton", "pgirlbutton", "boytogbut",
                                     "gtogbut", "dollyprint", "mtogbut", "Image1", "EXITBUT"};
        QStringList visited;
        for (int i = 0; i < reading.size(); ++i) {
            press(Qt::Key_Tab);
            visited << focused();
        }
        QCOMPARE(visited, reading);
        press(Qt::Key_Tab);
        QCOMPARE(focused(), reading.first()); // round again
        press(Qt::Key_Right);
        QCOMPARE(focused(), reading.at(1));
        press(Qt::Key_Left);
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focused(), reading.last());
        press(Qt::Key_Up);
        QCOMPARE(focused(), QStringLiteral("Image1")); // Help
        press(Qt::Key_Space);
        QTRY_COMPARE(visibleWindows(*registry), QList<WindowId>{WindowId::Frmhelpdoll});
    }

    void menuEnterPresses()
    {
        registry->show(WindowId::Frmstart);
        QWidget *menu = registry->window(WindowId::Frmstart);
        QVERIFY(QTest::qWaitForWindowActive(menu));
        ToolListening tool;
        press(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("bboybutton"));
        press(Qt::Key_Return);
        QTRY_COMPARE(visibleWindows(*registry), QList<WindowId>{WindowId::Frmbboy});
    }

    // A tool that stops listening takes the pictures' focus with it.
    void menuFocusEndsWithTheTool()
    {
        registry->show(WindowId::Frmstart);
        QWidget *menu = registry->window(WindowId::Frmstart);
        QVERIFY(QTest::qWaitForWindowActive(menu));
        {
            ToolListening tool;
            press(Qt::Key_Tab);
            QVERIFY(!focused().isEmpty());
        }
        QCOMPARE(focused(), QString());
        press(Qt::Key_Tab);
        QCOMPARE(focused(), QString());
    }

    // On a board the first focus is the way back, with or without a tool. With one, Tab
    // goes on to the garments, those on the doll first, then the wardrobe's by rows; Enter
    // and Space put the focused one on or take it off, and it keeps the focus at its new
    // place; its object says it has the focus, and the board says what the doll wears.
    void boardKeyboard()
    {
        BoardWindow *board = openBoard(*registry, WindowId::Frmbboy);
        QVERIFY(QTest::qWaitForWindowActive(board));
        QCOMPARE(focused(), QStringLiteral("Cmdback"));
        press(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("Cmdback")); // no tool: nothing else takes it

        ToolListening tool;
        const Wardrobe &wardrobe = board->wardrobe();
        const int shirt = itemIndex(wardrobe, "Imredt"), jeans = itemIndex(wardrobe, "Imjean");
        board->putOn(jeans);
        // The order: the jeans (worn), then the wardrobe from its top left: the ankle
        // socks at (12, 6), (78, 6), the knee socks at (138, 0), ...
        const QStringList first = {"Imjean", "Imblsok", "Impbsok", "Imftsk"};
        QStringList visited;
        for (int i = 0; i < first.size(); ++i) {
            press(Qt::Key_Tab);
            visited << focused();
        }
        QCOMPARE(visited, first);
        press(Qt::Key_Left);
        QCOMPARE(focused(), first.at(first.size() - 2)); // the arrows move as Tab does
        press(Qt::Key_Down);
        QCOMPARE(board->keyboardOrder().size(), std::size_t(wardrobe.count()));
        press(Qt::Key_Tab, Qt::ShiftModifier);
        press(Qt::Key_Tab, Qt::ShiftModifier);
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focused(), QStringLiteral("Imjean"));
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focused(), QStringLiteral("Cmdback"));
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focused(), wardrobe.garment(board->keyboardOrder().back()).name); // round

        while (focused() != QLatin1String("Imredt"))
            press(Qt::Key_Tab);
        QAccessibleInterface *window = accessible(board);
        QCOMPARE(window->focusChild()->text(QAccessible::Name), QStringLiteral("red T shirt"));
        QVERIFY(window->focusChild()->state().focused);
        QVERIFY(!window->state().focused);
        QCOMPARE(window->text(QAccessible::Description), QStringLiteral("Brown boy, wearing dark blue jeans"));

        press(Qt::Key_Return);
        QVERIFY(wardrobe.isWorn(shirt));
        QCOMPARE(focused(), QStringLiteral("Imredt"));
        QCOMPARE(window->focusChild()->text(QAccessible::Description), QStringLiteral("on the doll"));
        QCOMPARE(window->focusChild()->rect().topLeft(), board->mapToGlobal(wardrobe.garment(shirt).putOn.topLeft()));
        QCOMPARE(window->text(QAccessible::Description),
                 QStringLiteral("Brown boy, wearing red T shirt and dark blue jeans"));
        press(Qt::Key_Space);
        QVERIFY(!wardrobe.isWorn(shirt));
        QCOMPARE(focused(), QStringLiteral("Imredt"));
        board->takeOff(jeans);
        QCOMPARE(window->text(QAccessible::Description), QStringLiteral("Brown boy, wearing only his briefs"));

        press(Qt::Key_Tab, Qt::ShiftModifier); // back to the button: Enter goes back
        while (focused() != QLatin1String("Cmdback"))
            press(Qt::Key_Tab, Qt::ShiftModifier);
        press(Qt::Key_Return);
        QTRY_COMPARE(visibleWindows(*registry), QList<WindowId>{WindowId::Frmstart});
    }

    // A sheet says what it prints as it opens, its drawing is a picture named so, and Tab
    // goes between PRINT and the way back.
    void sheetDescribedAndTabbed()
    {
        for (WindowId id : sheetWindows) {
            registry->show(id);
            QWidget *sheet = registry->window(id);
            QVERIFY(QTest::qWaitForWindowActive(sheet));
            const QString description = QString::fromUtf8(sheetDefinition(id).picture.description);
            QCOMPARE(accessible(sheet)->text(QAccessible::Description), description);
            QAccessibleInterface *drawing = accessible(sheet->findChild<QWidget *>(sheetDefinition(id).picture.name));
            QVERIFY(drawing);
            QCOMPARE(drawing->role(), QAccessible::Graphic);
            QCOMPARE(drawing->text(QAccessible::Name), description);
            const QString first = focused();
            press(Qt::Key_Tab);
            QVERIFY(focused() != first && !focused().isEmpty());
            press(Qt::Key_Tab);
            QCOMPARE(focused(), first);
            registry->window(id)->hide();
        }
    }

    // A garment that moves tells tools where it went, as the mouse or a tool moves it: its
    // new place and state, and the board's new description. A tool then finds it there.
    void garmentMovesAreTold()
    {
        BoardWindow *board = openBoard(*registry, WindowId::Frmbboy);
        Recorder recorder;
        QVERIFY2(recorder.platform, "the platform has no accessibility");
        QVERIFY(QAccessible::isActive());
        const int shirt = itemIndex(board->wardrobe(), "Imredt");
        QVERIFY(accessible(board)->child(shirt)); // a tool has asked for it
        clickAt(board, pointOn(board->wardrobe(), shirt));
        QVERIFY(board->wardrobe().isWorn(shirt));
        auto was = [](QAccessible::Event type, int child) {
            return std::any_of(told.begin(), told.end(), [&](const Told &t) { return t.type == type && t.child == child; });
        };
        QVERIFY(was(QAccessible::LocationChanged, shirt));
        QVERIFY(was(QAccessible::DescriptionChanged, shirt));
        QVERIFY(was(QAccessible::DescriptionChanged, -1)); // the board: what the doll wears
    }

    // Building and showing the boards makes none of the garments' objects: each one is made
    // when a tool first asks for it.
    void garmentsAreMadeOnlyWhenAsked()
    {
        QVERIFY(!QAccessible::isActive());
        for (WindowId id : allWindows)
            registry->show(id);
        for (WindowId id : boardWindows) {
            auto *board = dynamic_cast<BoardAccessible *>(accessible(registry->window(id)));
            QVERIFY(board);
            const int count = qobject_cast<BoardWindow *>(registry->window(id))->wardrobe().count();
            for (int i = 0; i < count; ++i)
                QVERIFY(!board->existingGarment(i));
            QAccessibleInterface *first = board->child(0);
            QVERIFY(first);
            QCOMPARE(board->existingGarment(0), first);
            QVERIFY(!board->existingGarment(1));
        }
    }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
