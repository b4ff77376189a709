// The dress-up boards driven through real mouse events on their windows: putting garments
// on and taking them off, the layers, the way back to the menu.

#include "boardsupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

using namespace dolls;
using namespace dolls::testing;

namespace {

// The colour the item's own picture gives the board at a pixel, or invalid where the
// picture is transparent there.
QColor pictureColourAt(const BoardWindow *board, int item, QPoint pixel)
{
    static GarmentPictures pictures;
    const QRect r = board->wardrobe().rect(item);
    const QImage image = pictures.picture(board->wardrobe().garment(item).picture)
                             .scaled(r.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                             .convertToFormat(QImage::Format_ARGB32);
    const QColor c = image.pixelColor(pixel - r.topLeft());
    return c.alpha() == 255 ? c : QColor();
}

// A point inside both items' rectangles where the upper item's picture is opaque and
// evenly coloured around it, and clearly unlike the lower one's, so that a screenshot
// tells which one is on top whatever the scaling filter does at edges.
QPoint telltalePoint(const BoardWindow *board, int upper, int lower)
{
    const QRect both = board->wardrobe().rect(upper) & board->wardrobe().rect(lower);
    for (int y = both.top() + 3; y < both.bottom() - 3; y += 2) {
        for (int x = both.left() + 3; x < both.right() - 3; x += 2) {
            const QColor a = pictureColourAt(board, upper, {x, y}), b = pictureColourAt(board, lower, {x, y});
            if (!a.isValid() || !b.isValid() || colourDistance(a, b) < 90)
                continue;
            bool even = true;
            for (int dy = -2; dy <= 2 && even; ++dy) {
                for (int dx = -2; dx <= 2 && even; ++dx)
                    even = pictureColourAt(board, upper, {x + dx, y + dy}) == a;
            }
            if (even)
                return {x, y};
        }
    }
    return {-1, -1};
}

QColor shownAt(BoardWindow *board, QPoint p)
{
    return board->grab(QRect(p, QSize(1, 1))).toImage().pixelColor(0, 0);
}

// Strong steps between neighbouring device pixels of a picture drawn at 2x (the edges of
// outlines and shapes), counted apart by where they fall: inside a pair of device pixels
// (between 2k and 2k + 1) or between two pairs. A picture drawn from 1x pixels at about its
// own size has its strong steps between pairs only (doubled pixels) or none at all
// (smoothed); one drawn from 2x pixels has them anywhere.
struct Steps {
    int inside = 0;
    int between = 0;
};

Steps strongSteps(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    Steps steps;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (x + 1 < image.width() && colourDistance(image.pixel(x, y), image.pixel(x + 1, y)) > 240)
                ++(x % 2 == 0 ? steps.inside : steps.between);
            if (y + 1 < image.height() && colourDistance(image.pixel(x, y), image.pixel(x, y + 1)) > 240)
                ++(y % 2 == 0 ? steps.inside : steps.between);
        }
    }
    return steps;
}

} // namespace

class BoardsTest : public QObject
{
    Q_OBJECT

    WindowRegistry *registry = nullptr;
    BoardWindow *board = nullptr;

    void click(const char *name)
    {
        const int item = itemIndex(board->wardrobe(), name);
        const QPoint p = pointOn(board->wardrobe(), item);
        QVERIFY2(p.x() >= 0, name);
        clickAt(board, p);
    }

    void doubleClick(const char *name)
    {
        const int item = itemIndex(board->wardrobe(), name);
        const QPoint p = pointOn(board->wardrobe(), item);
        QVERIFY2(p.x() >= 0, name);
        doubleClickAt(board, p);
    }

    QRect rectOf(const char *name) const
    {
        return board->wardrobe().rect(itemIndex(board->wardrobe(), name));
    }

    const GarmentRow &garment(const char *name) const
    {
        return board->wardrobe().garment(itemIndex(board->wardrobe(), name));
    }

private slots:
    void initTestCase() { setUpApplication(); }

    void init()
    {
        registry = new ProgramRegistry;
        use(WindowId::Frmbboy);
    }

    void use(WindowId id)
    {
        board = openBoard(*registry, id);
        QVERIFY(board);
        QVERIFY(QTest::qWaitForWindowExposed(board));
    }

    void cleanup()
    {
        delete registry;
        registry = nullptr;
        board = nullptr;
    }

    void itemsStartAtTheirStartRectangles()
    {
        for (int i = 0; i < board->wardrobe().count(); ++i)
            QCOMPARE(board->wardrobe().rect(i), board->wardrobe().garment(i).start);
    }

    // One item of each kind: on with a click, unchanged by a second click, off with a
    // double click.
    void clickPutsOnDoubleClickTakesOff_data()
    {
        QTest::addColumn<QString>("item");
        for (const char *item : {"Imredt", "Imbkjk", "Imjum", "Imjean", "Imprshrt", "Imwtsk", "Imftsk",
                                 "Imbushu", "Imboots", "Imskate", "fbhel", "Imgog", "Imbat", "Imball",
                                 "Imsktbrd", "gilbert"})
            QTest::newRow(item) << QString(item);
    }

    void clickPutsOnDoubleClickTakesOff()
    {
        QFETCH(QString, item);
        const QByteArray name = item.toLatin1();
        const GarmentRow &s = garment(name);

        click(name);
        QCOMPARE(rectOf(name), s.putOn);
        click(name);
        QCOMPARE(rectOf(name), s.putOn);
        doubleClick(name);
        QCOMPARE(rectOf(name), s.takeOff);
        // Nothing else moved.
        for (int i = 0; i < board->wardrobe().count(); ++i) {
            if (board->wardrobe().garment(i).name != item)
                QCOMPARE(board->wardrobe().rect(i), board->wardrobe().garment(i).start);
        }
    }

    void itemsThatComeBackElsewhereStayThere()
    {
        for (const char *name : {"Imbkjk", "Imblcoat", "Imboots", "Imjamtr", "Imjean", "Imwtsrt",
                                 "Imprshrt", "Imbksrt", "Imosht", "Imwtt", "Imredt"}) {
            click(name);
            doubleClick(name);
            QCOMPARE(rectOf(name), garment(name).takeOff);
            QVERIFY(rectOf(name) != garment(name).start);
        }
        QCOMPARE(rectOf("Imredt"), garment("Imredt").takeOff);
        // From now on it goes between put-on and take-off only.
        click("Imredt");
        QCOMPARE(rectOf("Imredt"), garment("Imredt").putOn);
        doubleClick("Imredt");
        QCOMPARE(rectOf("Imredt"), garment("Imredt").takeOff);
    }

    // Whichever was put on first, the higher layer is seen and takes the clicks.
    void upperLayerIsSeen_data()
    {
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<bool>("upperFirst");
        QTest::newRow("jacket over T-shirt, T-shirt first") << "Imbkjk" << "Imredt" << false;
        QTest::newRow("jacket over T-shirt, jacket first") << "Imbkjk" << "Imredt" << true;
        QTest::newRow("jeans over camouflage, camouflage first") << "Imjean" << "Imcomg" << false;
        QTest::newRow("jeans over camouflage, jeans first") << "Imjean" << "Imcomg" << true;
        QTest::newRow("football boots over knee socks") << "Imftboot" << "Imftsk" << false;
    }

    void upperLayerIsSeen()
    {
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        QFETCH(bool, upperFirst);
        const QByteArray top = upper.toLatin1(), bottom = lower.toLatin1();
        click(upperFirst ? top : bottom);
        click(upperFirst ? bottom : top);
        const Wardrobe &w = board->wardrobe();
        const int above = itemIndex(w, top), below = itemIndex(w, bottom);
        const QRect both = w.rect(above) & w.rect(below);
        QCOMPARE(w.itemAt(both.center()), above);
        // Seen: the upper garment's own colour where both pictures have one.
        const QPoint p = telltalePoint(board, above, below);
        QVERIFY(p.x() >= 0);
        QVERIFY(colourDistance(shownAt(board, p), pictureColourAt(board, above, p)) < 12);
    }

    void tShirtComesOffOnlyAfterTheJacket()
    {
        click("Imredt");
        click("Imbkjk");
        const Wardrobe &w = board->wardrobe();
        const int jacket = itemIndex(w, "Imbkjk"), shirt = itemIndex(w, "Imredt");
        QVERIFY(w.rect(jacket).contains(w.rect(shirt)));
        // Every click inside the T-shirt goes to the jacket until the jacket is off.
        const QPoint inside = w.rect(shirt).center();
        QCOMPARE(w.itemAt(inside), jacket);
        doubleClickAt(board, inside);
        QCOMPARE(w.rect(jacket), garment("Imbkjk").takeOff);
        QCOMPARE(w.rect(shirt), garment("Imredt").putOn);
        doubleClickAt(board, inside);
        QCOMPARE(w.rect(shirt), garment("Imredt").takeOff);
    }

    void jeansAndCamouflageShareTheirPlace()
    {
        click("Imcomg");
        click("Imjean");
        const Wardrobe &w = board->wardrobe();
        QCOMPARE(w.rect(itemIndex(w, "Imjean")), w.rect(itemIndex(w, "Imcomg")));
    }

    void backButtonLiesAboveTheSkateboard()
    {
        click("Imsktbrd");
        click("fbsoks");
        auto *back = board->findChild<QPushButton *>("Cmdback");
        const QRect overlap = back->geometry() & board->wardrobe().rect(itemIndex(board->wardrobe(), "Imsktbrd"));
        QVERIFY(!overlap.isEmpty());
        const QRect skateboard = rectOf("Imsktbrd");
        clickAt(board, overlap.center());
        QVERIFY(!board->isVisible()); // back at the menu
        QCOMPARE(rectOf("Imsktbrd"), skateboard);
    }

    void boardStaysDressedAcrossTheMenu()
    {
        for (const char *name : {"Imredt", "Imjean", "Imbushu", "fbhel"})
            click(name);
        doubleClick("fbhel");
        const QList<QRect> before = rects(board->wardrobe());

        clickButton(board, "Cmdback");
        QCOMPARE(visibleWindows(*registry), QList<WindowId>{WindowId::Frmstart});
        clickButton(registry->window(WindowId::Frmstart), "bboybutton");
        QCOMPARE(registry->window(WindowId::Frmbboy), board);
        QVERIFY(board->isVisible());
        QCOMPARE(rects(board->wardrobe()), before);
    }

    // The release that ends a double click is no click. The first click puts the football
    // helmet on; the second press lands on the tracksuit top that lay under it, whose double
    // click leaves it where it lies, and the release that follows must not put it on.
    void releaseAfterADoubleClickIsNoClick()
    {
        const Wardrobe &w = board->wardrobe();
        const int helmet = itemIndex(w, "fbhel"), top = itemIndex(w, "Imtrktop");
        const QPoint p = (w.rect(helmet) & w.rect(top)).center();
        QCOMPARE(w.itemAt(p), helmet);
        doubleClickAt(board, p);
        QCOMPARE(rectOf("fbhel"), garment("fbhel").putOn);
        QCOMPARE(w.itemAt(p), top);
        QCOMPARE(rectOf("Imtrktop"), garment("Imtrktop").start);

        // Qt may also hand a widget the press that comes with a double click before the
        // double click itself; the release after them is still no click.
        auto send = [&](QEvent::Type type) {
            QMouseEvent event(type, p, board->mapToGlobal(QPointF(p)), Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
            QApplication::sendEvent(board, &event);
        };
        send(QEvent::MouseButtonPress);
        send(QEvent::MouseButtonDblClick);
        send(QEvent::MouseButtonRelease);
        QCOMPARE(rectOf("Imtrktop"), garment("Imtrktop").start);
    }

    void strayClicksChangeNothing()
    {
        const QRect redt = rectOf("Imredt");
        for (QPoint p : {QPoint(400, 40), QPoint(700, 560), QPoint(560, 580)}) {
            QCOMPARE(board->wardrobe().itemAt(p), -1);
            clickAt(board, p);
            doubleClickAt(board, p);
        }
        // Pressed on one item and released on another: no click.
        const Wardrobe &w = board->wardrobe();
        const QPoint from = pointOn(w, itemIndex(w, "Imredt")), to = pointOn(w, itemIndex(w, "Imgt"));
        QTest::mousePress(board->windowHandle(), Qt::LeftButton, {}, from);
        QTest::mouseRelease(board->windowHandle(), Qt::LeftButton, {}, to);
        // The right button does nothing either.
        QTest::mouseClick(board->windowHandle(), Qt::RightButton, {}, from);
        for (int i = 0; i < w.count(); ++i)
            QCOMPARE(w.rect(i), w.garment(i).start);
        QCOMPARE(rectOf("Imredt"), redt);
    }

    // On a 2x screen the garments and the board's background are drawn from 2x pixels:
    // their outlines are not made of pairs of device pixels. Measured where a picture is
    // drawn at about its own size (a garment worn, the doll), as 1x pixels would be doubled.
    void picturesHoldDetailFinerThan1x_data()
    {
        QTest::addColumn<QString>("item"); // a garment to put on, or empty for the doll
        QTest::newRow("jeans worn, their outline") << "Imjean";
        QTest::newRow("red T-shirt worn, its outline") << "Imredt";
        QTest::newRow("the doll in the background") << "";
    }

    void picturesHoldDetailFinerThan1x()
    {
        QFETCH(QString, item);
        if (board->devicePixelRatio() != 2)
            QSKIP("needs a screen at 2x (QT_SCALE_FACTOR=2)");
        const Wardrobe &w = board->wardrobe();
        QRect area(330, 90, 130, 180); // the brown boy's head and shoulders
        if (item.isEmpty()) {
            for (int i = 0; i < w.count(); ++i)
                QVERIFY(!w.rect(i).intersects(area));
        } else {
            click(qPrintable(item));
            const int index = itemIndex(w, qPrintable(item));
            QVERIFY(w.isWorn(index));
            area = w.rect(index);
        }
        const QImage shown = board->grab(area).toImage();
        QCOMPARE(shown.size(), area.size() * 2);
        const Steps steps = strongSteps(shown);
        QVERIFY2(steps.inside > 50 && steps.inside * 3 > steps.between,
                 qPrintable(QString("%1 strong steps inside pairs, %2 between").arg(steps.inside).arg(steps.between)));
    }

    // Clicks and double clicks on the very edges of each garment land on it, on a screen of
    // any ratio as at 1x: the hit test stays in logical pixels.
    void edgesOfEveryGarmentTakeTheirClicks_data()
    {
        QTest::addColumn<WindowId>("window");
        for (WindowId id : boardWindows)
            QTest::newRow(windowName(id)) << id;
    }

    void edgesOfEveryGarmentTakeTheirClicks()
    {
        QFETCH(WindowId, window);
        use(window);
        const Wardrobe &w = board->wardrobe();
        int tried = 0;
        for (int item = 0; item < w.count(); ++item) {
            const GarmentRow &s = w.garment(item);
            if (s.binding != Binding::Normal)
                continue;
            const QRect r = w.rect(item);
            for (QPoint corner : {r.topLeft(), r.bottomRight(), r.topRight(), r.bottomLeft()}) {
                // (QTest reads a point of 0, 0 as "the window's centre".)
                if (corner.isNull() || w.itemAt(corner) != item || w.rect(item) == s.putOn)
                    continue;
                clickAt(board, corner);
                QVERIFY2(w.rect(item) == s.putOn, qPrintable(s.name));
                const QRect on = w.rect(item);
                const QPoint opposite(corner.x() == r.left() ? on.right() : on.left(),
                                      corner.y() == r.top() ? on.bottom() : on.top());
                if (w.itemAt(opposite) == item) {
                    doubleClickAt(board, opposite);
                    QVERIFY2(w.rect(item) == s.takeOff, qPrintable(s.name));
                    ++tried;
                }
                break;
            }
        }
        QVERIFY(tried > 0);
    }

    // Every garment of every board, on and off again through the mouse.
    void everyItemGoesOnAndOff_data()
    {
        QTest::addColumn<WindowId>("window");
        QTest::addColumn<int>("item");
        for (WindowId id : boardWindows) {
            const BoardDefinition &definition = boardDefinition(id);
            for (int i = 0; i < int(definition.items.size()); ++i)
                QTest::addRow("%s.%s", windowName(id), qPrintable(definition.items[i].name)) << id << i;
        }
    }

    void everyItemGoesOnAndOff()
    {
        QFETCH(WindowId, window);
        QFETCH(int, item);
        use(window);
        const Wardrobe &w = board->wardrobe();
        const GarmentRow &s = w.garment(item);
        if (s.binding == Binding::Normal) {
            click(qPrintable(s.name));
            QCOMPARE(w.rect(item), s.putOn);
            doubleClick(qPrintable(s.name));
            QCOMPARE(w.rect(item), s.takeOff);
        } else {
            doubleClick(qPrintable(s.name)); // its click moves it within the wardrobe, its double click puts it on
            QCOMPARE(w.rect(item), s.putOn);
            click(qPrintable(s.name));
            QCOMPARE(w.rect(item), s.takeOff);
        }
    }

    void reversedItems()
    {
        use(WindowId::Frmpinkboy);
        const Wardrobe &w = board->wardrobe();
        // The red T-shirt: a click in the wardrobe lifts it a little, its size unchanged.
        const QRect start = rectOf("Igtr");
        click("Igtr");
        QCOMPARE(rectOf("Igtr").size(), start.size());
        QVERIFY(rectOf("Igtr").top() < start.top() && rectOf("Igtr").top() > start.top() - 10);
        const QRect raised = rectOf("Igtr");
        doubleClick("Igtr");
        QCOMPARE(rectOf("Igtr"), garment("Igtr").putOn);
        click("Igtr");
        QCOMPARE(rectOf("Igtr"), raised);

        // The target T-shirt: a click in the wardrobe shows no change at all.
        const int target = itemIndex(w, "Imgt");
        const QRect shown = w.rect(target);
        click("Imgt");
        QCOMPARE(w.rect(target), shown);
        doubleClick("Imgt");
        QCOMPARE(rectOf("Imgt"), garment("Imgt").putOn);
        click("Imgt");
        QCOMPARE(w.rect(target), shown);
    }

    void brownGirlLayers()
    {
        use(WindowId::Frmbgirl);
        const Wardrobe &w = board->wardrobe();
        for (const char *dress : {"grdrs", "dress3", "dress2"})
            click(dress);
        const int dress3 = itemIndex(w, "dress3");
        QCOMPARE(w.itemAt(w.rect(dress3).center()), dress3);
        const QPoint p = telltalePoint(board, dress3, itemIndex(w, "dress2"));
        QVERIFY(p.x() >= 0);
        QVERIFY(colourDistance(shownAt(board, p), pictureColourAt(board, dress3, p)) < 12);
        for (const char *dress : {"dress3", "dress2", "grdrs"}) // each one uncovers the next
            doubleClick(dress);

        // With the robe on, the fifteen garments under it are reached only through it.
        const char *under[] = {"dress3", "dress2", "grdrs", "jeans", "skltrew", "skulskirt", "purshrt", "wtshort",
                               "skulshirt", "Imtent", "Imt2", "Imcatte", "Imvest", "Imswpant", "Imswim"};
        for (const char *name : under)
            click(name);
        click("robe");
        const int robe = itemIndex(w, "robe");
        for (const char *name : under) {
            const QRect r = w.rect(itemIndex(w, name));
            QVERIFY2(w.rect(robe).contains(r), name);
            QCOMPARE(w.itemAt(r.center()), robe);
        }
        doubleClickAt(board, w.rect(itemIndex(w, "Imswim")).center());
        QCOMPARE(rectOf("robe"), garment("robe").takeOff);
        QCOMPARE(rectOf("Imswim"), garment("Imswim").putOn);
    }

    void brownGirlWhiteDressTakesTheClicksOverTheWhiteShirt()
    {
        use(WindowId::Frmbgirl);
        const Wardrobe &w = board->wardrobe();
        click("dress3");
        doubleClick("dress3");
        // The strip 2430 to 3345 across and 2070 to 2175 down, in pixels.
        const QPoint strip(190, 140);
        QVERIFY(w.rect(itemIndex(w, "Imtent")).contains(strip));
        QCOMPARE(w.itemAt(strip), itemIndex(w, "dress3"));
        clickAt(board, strip);
        QCOMPARE(rectOf("dress3"), garment("dress3").putOn);
        QCOMPARE(rectOf("Imtent"), garment("Imtent").start);
    }

    void pinkGirlLayers()
    {
        use(WindowId::Frmpgirl);
        const Wardrobe &w = board->wardrobe();
        // The bat on the doll lies under the white trainers and boots still in the wardrobe.
        click("bbbat");
        const int bat = itemIndex(w, "bbbat"), trainers = itemIndex(w, "wtshu"), boots = itemIndex(w, "boots");
        QVERIFY(w.rect(bat).contains(w.rect(trainers)));
        QCOMPARE(w.itemAt(w.rect(trainers).center()), trainers);
        const QPoint bootsOverBat = (w.rect(boots) & w.rect(bat)).center();
        QCOMPARE(w.itemAt(bootsOverBat), boots);
        clickAt(board, w.rect(trainers).center());
        QCOMPARE(rectOf("wtshu"), garment("wtshu").putOn);
        QCOMPARE(rectOf("bbbat"), garment("bbbat").putOn);

        // The ball lies over the bat's handle.
        click("bball");
        const int ball = itemIndex(w, "bball");
        QVERIFY(w.rect(ball).intersects(w.rect(bat)));
        QCOMPARE(w.itemAt((w.rect(ball) & w.rect(bat)).center()), ball);
    }

    void brownGirlHasAnEmptyPictureThatTakesNoClicks()
    {
        use(WindowId::Frmbgirl);
        QWidget *empty = board->findChild<QWidget *>("Image1");
        QVERIFY(empty);
        QCOMPARE(empty->geometry(), QRect(354, 162, 7, 1));
        QVERIFY(empty->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
};

QTEST_MAIN(BoardsTest)
#include "tst_boards.moc"
