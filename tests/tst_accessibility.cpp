// The program as assistive tools see it through the toolkit's accessibility interfaces:
// names, roles, the garments' actions and state, and what building windows costs.

#include "boards/garmentaccessible.h"
#include "boardsupport.h"

#include <QAccessible>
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
        QCOMPARE(root->text(QAccessible::Name), QString::fromUtf8(windowDefinition(window).caption));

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
                                     << QList<Step>{{"Imredt", "Put on", G::Click, "worn"},
                                                    {"Imredt", "Put on", G::Click, "worn"},
                                                    {"Imredt", "Take off", G::DoubleClick, "in the wardrobe"}};
        QTest::newRow("reversed item") << WindowId::Frmpinkboy
                                       << QList<Step>{{"Igtr", "Put on", G::DoubleClick, "worn"},
                                                      {"Igtr", "Take off", G::Click, "in the wardrobe"},
                                                      {"Imgt", "Take off", G::Click, "in the wardrobe"},
                                                      {"Imgt", "Put on", G::DoubleClick, "worn"}};
        // The jeans lie above the camouflage trousers, so the mouse reaches them there.
        QTest::newRow("shared put-on place") << WindowId::Frmbboy
                                             << QList<Step>{{"Imcomg", "Put on", G::Click, "worn"},
                                                            {"Imjean", "Put on", G::Click, "worn"},
                                                            {"Imjean", "Take off", G::DoubleClick, "in the wardrobe"},
                                                            {"Imcomg", "Take off", G::DoubleClick, "in the wardrobe"}};
        QTest::newRow("taken off to a new place") << WindowId::Frmbboy
                                                  << QList<Step>{{"Imboots", "Put on", G::Click, "worn"},
                                                                 {"Imboots", "Take off", G::DoubleClick, "in the wardrobe"},
                                                                 {"Imboots", "Put on", G::Click, "worn"}};
        QTest::newRow("pink boy's own units") << WindowId::Frmpinkboy
                                              << QList<Step>{{"glass1", "Put on", G::Click, "worn"},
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
            const QString name = QString::fromUtf8(w.garment(item).description);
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
        QAccessibleInterface *shirt = childNamed(window, QStringLiteral("red T-shirt"));
        QAccessibleInterface *jacket = childNamed(window, QStringLiteral("black zip-neck fleece jacket"));
        QVERIFY(shirt && jacket);
        shirt->actionInterface()->doAction(QStringLiteral("Put on"));
        jacket->actionInterface()->doAction(QStringLiteral("Put on"));
        QVERIFY(jacket->rect().contains(shirt->rect()));
        shirt->actionInterface()->doAction(QStringLiteral("Take off"));
        QCOMPARE(shirt->text(QAccessible::Description), QStringLiteral("in the wardrobe"));
        QCOMPARE(jacket->text(QAccessible::Description), QStringLiteral("worn"));
    }

    // Where a garment is on the screen: its rectangle as drawn, and what lies at a point.
    void garmentExtentsFollowIt()
    {
        BoardWindow *board = openBoard(*registry, WindowId::Frmbboy);
        QAccessibleInterface *window = accessible(board);
        QAccessibleInterface *shirt = childNamed(window, QStringLiteral("red T-shirt"));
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
        QCOMPARE(garmentNames(wardrobe), (QStringList{"red T-shirt (1)", "blue jumper", "red T-shirt (2)"}));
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
