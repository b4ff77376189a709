// Checks every board's garment table for what must hold of each row, so that a typing
// slip in a table shows up here rather than as a garment in the wrong place.

#include "boards/boardwindow.h"

#include <QFile>
#include <QImageReader>
#include <QTest>
#include <set>
#include <type_traits>

using namespace dolls;

namespace {

struct Expectations {
    WindowId board;
    int items;
    QSize client; // designed client area, pixels
};

const Expectations boards[] = {
    {WindowId::Frmbboy, 47, {794, 575}},
    {WindowId::Frmpinkboy, 30, {792, 573}},
    {WindowId::Frmbgirl, 29, {800, 600}},
    {WindowId::Frmpgirl, 36, {792, 573}},
};

// How far a rectangle's width-to-height ratio is from the picture's, as a factor of at
// least 1. Garments are drawn squeezed or stretched in places (the baseball bat most, by
// about 1.8), never to half or twice their shape.
double shapeFactor(const QRectF &r, QSize picture)
{
    const double factor = (r.width() / r.height()) / (double(picture.width()) / picture.height());
    return factor >= 1 ? factor : 1 / factor;
}

// A rectangle in board units is not one in twips: a put-on rectangle given where a start
// rectangle belongs does not compile.
static_assert(!std::is_convertible_v<UnitRect, TwipRect> && !std::is_convertible_v<TwipRect, UnitRect>);

} // namespace

class BoardTablesTest : public QObject
{
    Q_OBJECT

private slots:
    void everyRowHolds_data()
    {
        QTest::addColumn<int>("board");
        for (int i = 0; i < int(std::size(boards)); ++i)
            QTest::newRow(windowDefinition(boards[i].board).name) << i;
    }

    void everyRowHolds()
    {
        QFETCH(int, board);
        const Expectations &e = boards[board];
        const BoardDefinition &definition = boardDefinition(e.board);
        const Wardrobe wardrobe(definition.items, definition.units);
        QCOMPARE(wardrobe.count(), e.items);

        const QRectF client(0, 0, e.client.width() * double(twipsPerPixel), e.client.height() * double(twipsPerPixel));
        std::set<QString> names;
        for (int i = 0; i < wardrobe.count(); ++i) {
            const GarmentSpec &item = wardrobe.garment(i);
            const QString name = QString::fromLatin1(item.name);
            QVERIFY2(names.insert(name).second, qPrintable(name + " appears twice"));
            const QRectF start = item.start.toRectF(), putOn = wardrobe.toTwips(item.putOn),
                         takeOff = wardrobe.toTwips(item.takeOff);

            for (const QRectF &r : {start, putOn, takeOff}) {
                QVERIFY2(client.contains(r) && !r.isEmpty(), qPrintable(name + " lies outside the window"));
                QVERIFY2(shapeFactor(r, item.pictureSize) < 2, qPrintable(name + " is drawn out of shape"));
            }
            QVERIFY2(!putOn.intersects(start), qPrintable(name + ": put-on overlaps its start"));
            QVERIFY2(!putOn.intersects(takeOff), qPrintable(name + ": put-on overlaps its take-off"));
            // Taken off, it goes back to its own place in the wardrobe.
            QVERIFY2(takeOff.intersects(start), qPrintable(name + ": take-off is away from its start"));
        }
    }

    // Every picture a table names is baked, at the size the table gives.
    void picturesMatchTheTables_data() { everyRowHolds_data(); }

    void picturesMatchTheTables()
    {
        QFETCH(int, board);
        for (const GarmentSpec &item : boardDefinition(boards[board].board).items) {
            const QString path = QStringLiteral(":/pictures/garments/%1.gif").arg(QLatin1String(item.picture));
            QImageReader reader(path);
            QVERIFY2(QFile::exists(path), qPrintable(path + " is missing"));
            QCOMPARE(reader.format(), QByteArray("gif"));
            QCOMPARE(reader.size(), item.pictureSize);
        }
    }
};

QTEST_MAIN(BoardTablesTest)
#include "tst_board_tables.moc"
