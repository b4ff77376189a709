// The dress-up boards driven through real mouse events on their windows: putting garments
// on and taking them off, the layers, the way back to the menu.

#include "boardsupport.h"

#include <QApplication>
#include <QPushButton>

using namespace dolls;
using namespace dolls::testing;

Q_DECLARE_METATYPE(dolls::WindowId)

namespace {

QRectF twips(const BoardRect &r) { return QRectF(r.left, r.top, r.width, r.height); }

// The colour the item's own picture gives the board at a pixel, or invalid where the
// picture is transparent there.
QColor pictureColourAt(const BoardWindow *board, int item, QPoint pixel)
{
    const QRect r = board->wardrobe().pixelRect(item);
    const QImage image = garmentPicture(board->wardrobe().spec(item).picture)
                             .toImage()
                             .scaled(r.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                             .convertToFormat(QImage::Format_ARGB32);
    const QColor c = image.pixelColor(pixel - r.topLeft());
    return c.alpha() == 255 ? c : QColor();
}

int distance(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

// A point inside both items' rectangles where the upper item's picture is opaque and
// evenly coloured around it, and clearly unlike the lower one's, so that a screenshot
// tells which one is on top whatever the scaling filter does at edges.
QPoint telltalePoint(const BoardWindow *board, int upper, int lower)
{
    const QRect both = board->wardrobe().pixelRect(upper) & board->wardrobe().pixelRect(lower);
    for (int y = both.top() + 3; y < both.bottom() - 3; y += 2) {
        for (int x = both.left() + 3; x < both.right() - 3; x += 2) {
            const QColor a = pictureColourAt(board, upper, {x, y}), b = pictureColourAt(board, lower, {x, y});
            if (!a.isValid() || !b.isValid() || distance(a, b) < 90)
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

    QRectF rectOf(const char *name) const
    {
        return board->wardrobe().rect(itemIndex(board->wardrobe(), name));
    }

    const GarmentSpec &spec(const char *name) const
    {
        return board->wardrobe().spec(itemIndex(board->wardrobe(), name));
    }

private slots:
    void initTestCase() { setUpApplication(); }

    void init()
    {
        registry = new WindowRegistry;
        board = openBoard(*registry, WindowId::Frmbboy);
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
            QCOMPARE(board->wardrobe().rect(i), twips(board->wardrobe().spec(i).start));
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
        const GarmentSpec &s = spec(name);

        click(name);
        QCOMPARE(rectOf(name), twips(s.putOn));
        click(name);
        QCOMPARE(rectOf(name), twips(s.putOn));
        doubleClick(name);
        QCOMPARE(rectOf(name), twips(s.takeOff));
        // Nothing else moved.
        for (int i = 0; i < board->wardrobe().count(); ++i) {
            if (board->wardrobe().spec(i).name != item)
                QCOMPARE(board->wardrobe().rect(i), twips(board->wardrobe().spec(i).start));
        }
    }

    void itemsThatComeBackElsewhereStayThere()
    {
        for (const char *name : {"Imbkjk", "Imblcoat", "Imwtso", "Imboots", "Imjamtr", "Imjean", "Imwtsrt",
                                 "Imprshrt", "Imbksrt", "Imosht", "Imwtt", "Imredt"}) {
            click(name);
            doubleClick(name);
            QCOMPARE(rectOf(name), twips(spec(name).takeOff));
            QVERIFY(rectOf(name) != twips(spec(name).start));
        }
        QCOMPARE(rectOf("Imredt"), QRectF(1890, 1260, 855, 975));
        // From now on it goes between put-on and take-off only.
        click("Imredt");
        QCOMPARE(rectOf("Imredt"), twips(spec("Imredt").putOn));
        doubleClick("Imredt");
        QCOMPARE(rectOf("Imredt"), QRectF(1890, 1260, 855, 975));
    }

    void jacketStaysOverTheTShirt_data()
    {
        QTest::addColumn<bool>("jacketFirst");
        QTest::newRow("T-shirt first") << false;
        QTest::newRow("jacket first") << true;
    }

    void jacketStaysOverTheTShirt()
    {
        QFETCH(bool, jacketFirst);
        click(jacketFirst ? "Imbkjk" : "Imredt");
        click(jacketFirst ? "Imredt" : "Imbkjk");
        const Wardrobe &w = board->wardrobe();
        const int jacket = itemIndex(w, "Imbkjk"), shirt = itemIndex(w, "Imredt");
        QVERIFY(w.pixelRect(jacket).contains(w.pixelRect(shirt)));

        // Seen: the jacket's own colour where both pictures have one.
        const QPoint p = telltalePoint(board, jacket, shirt);
        QVERIFY(p.x() >= 0);
        QVERIFY(distance(shownAt(board, p), pictureColourAt(board, jacket, p)) < 12);

        // Every click inside the T-shirt goes to the jacket until the jacket is off.
        const QPoint inside = w.pixelRect(shirt).center();
        QCOMPARE(w.itemAt(inside), jacket);
        doubleClickAt(board, inside);
        QCOMPARE(w.rect(jacket), twips(spec("Imbkjk").takeOff));
        QCOMPARE(w.rect(shirt), twips(spec("Imredt").putOn));
        doubleClickAt(board, inside);
        QCOMPARE(w.rect(shirt), twips(spec("Imredt").takeOff));
    }

    void jeansStayOverTheCamouflageTrousers_data()
    {
        QTest::addColumn<bool>("jeansFirst");
        QTest::newRow("camouflage first") << false;
        QTest::newRow("jeans first") << true;
    }

    void jeansStayOverTheCamouflageTrousers()
    {
        QFETCH(bool, jeansFirst);
        click(jeansFirst ? "Imjean" : "Imcomg");
        click(jeansFirst ? "Imcomg" : "Imjean");
        const Wardrobe &w = board->wardrobe();
        const int jeans = itemIndex(w, "Imjean"), camouflage = itemIndex(w, "Imcomg");
        QCOMPARE(w.pixelRect(jeans), w.pixelRect(camouflage));
        QCOMPARE(w.itemAt(w.pixelRect(jeans).center()), jeans);
        const QPoint p = telltalePoint(board, jeans, camouflage);
        QVERIFY(p.x() >= 0);
        QVERIFY(distance(shownAt(board, p), pictureColourAt(board, jeans, p)) < 12);
    }

    void bootsOverSocks()
    {
        click("Imftsk");
        click("Imftboot");
        const Wardrobe &w = board->wardrobe();
        const QPoint p = telltalePoint(board, itemIndex(w, "Imftboot"), itemIndex(w, "Imftsk"));
        QVERIFY(p.x() >= 0);
        QVERIFY(distance(shownAt(board, p), pictureColourAt(board, itemIndex(w, "Imftboot"), p)) < 12);
    }

    void backButtonLiesAboveTheSkateboard()
    {
        click("Imsktbrd");
        click("fbsoks");
        auto *back = board->findChild<QPushButton *>("Cmdback");
        const QRect overlap = back->geometry() & board->wardrobe().pixelRect(itemIndex(board->wardrobe(), "Imsktbrd"));
        QVERIFY(!overlap.isEmpty());
        const QRectF skateboard = rectOf("Imsktbrd");
        clickAt(board, overlap.center());
        QVERIFY(!board->isVisible()); // back at the menu
        QCOMPARE(rectOf("Imsktbrd"), skateboard);
    }

    void boardStaysDressedAcrossTheMenu()
    {
        for (const char *name : {"Imredt", "Imjean", "Imbushu", "fbhel"})
            click(name);
        doubleClick("fbhel");
        std::vector<QRectF> before;
        for (int i = 0; i < board->wardrobe().count(); ++i)
            before.push_back(board->wardrobe().rect(i));

        clickButton(board, "Cmdback");
        QCOMPARE(visibleWindows(*registry), QList<WindowId>{WindowId::Frmstart});
        clickButton(registry->window(WindowId::Frmstart), "bboybutton");
        QCOMPARE(registry->window(WindowId::Frmbboy), board);
        QVERIFY(board->isVisible());
        for (int i = 0; i < board->wardrobe().count(); ++i)
            QCOMPARE(board->wardrobe().rect(i), before[i]);
    }

    void strayClicksChangeNothing()
    {
        const QRectF redt = rectOf("Imredt");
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
            QCOMPARE(w.rect(i), twips(w.spec(i).start));
        QCOMPARE(rectOf("Imredt"), redt);
    }
};

QTEST_MAIN(BoardsTest)
#include "tst_boards.moc"
