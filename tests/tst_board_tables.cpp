// Checks every board's garment table for what must hold of each row, so that a typing
// slip in a table shows up here rather than as a garment in the wrong place.

#include "boards/boardwindow.h"

#include <QFile>
#include <QImageReader>
#include <QTest>
#include <algorithm>
#include <map>
#include <optional>
#include <set>

using namespace dolls;

namespace {

struct Expectations {
    WindowId board;
    int items;
    QSize client; // designed client area, pixels
    // items whose put-on rectangle is not the picture's own size (x 15); none where the
    // board's put-on rectangles are not made from picture sizes at all
    std::optional<std::set<QString>> stretched;
    // items whose take-off rectangle is not their start rectangle
    std::set<QString> movedOnReturn;
    // groups of items that share one put-on rectangle
    std::set<std::set<QString>> sharedPutOn;
    // items shown no smaller in the wardrobe than on the doll, in width or height
    std::set<QString> asLargeInWardrobe;
};

const Expectations boards[] = {
    {WindowId::Frmbboy, 47, {794, 575},
     std::set<QString>{"Imbkjk", "Imblcoat", "Imcrmsk", "Imflip", "Imftboot", "Imhelmet", "Imjamtr", "Imjean", "Imwtso",
      "Imwtsrt", "Imwtt", "Imtargt"},
     {"Imbkjk", "Imblcoat", "Imwtso", "Imboots", "Imjamtr", "Imjean", "Imwtsrt", "Imprshrt", "Imbksrt",
      "Imosht", "Imwtt", "Imredt"},
     {{"Imbkjk", "Imblcoat"}, {"Imjer", "Imjum"}, {"Imcomg", "Imjamtr", "Imjean"}, {"Imftsk", "Imwtsrt"}},
     {}},
    {WindowId::Frmpinkboy, 30, {792, 573}, std::nullopt,
     {"Igtr", "Imjean", "Imftbts", "Imgftsk", "Imgftpts", "bbshoes", "bbbat", "Imgbbpants", "Imgbbhat", "bball",
      "Imwtt"},
     {{"glass1", "glass2"}, {"Igtr", "Imgt"}},
     {"glass1", "glass2", "Imgog"}},
    {WindowId::Frmbgirl, 29, {800, 600}, std::nullopt,
     {"robe", "dress3", "grdrs", "skulshirt", "Imcatte"},
     {{"dress3", "dress2", "grdrs"}, {"jeans", "skltrew"}, {"purshrt", "wtshort"}, {"Imsk3", "Imsok2", "Imsok1"},
      {"Imtent", "Imcatte"}},
     {"yglass", "gog"}},
    {WindowId::Frmpgirl, 36, {792, 573},
     std::set<QString>{"bdress", "bikinibot", "bikinitop", "csock", "flip", "helmet", "Imodress", "mitt", "polo",
                       "wshort", "ypuss"},
     {"flip", "bbbat", "Imgbbshirt", "csock", "bikinibot"},
     {{"Imodress", "bdress"}, {"ypuss", "redpuss"}},
     {}},
};

QRectF twips(const BoardRect &r) { return QRectF(r.left, r.top, r.width, r.height); }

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

        const QRectF client(0, 0, e.client.width() * 15.0, e.client.height() * 15.0);
        std::set<QString> names, stretched, moved, asLarge;
        std::map<std::tuple<int, int, int, int>, std::set<QString>> byPutOn;
        for (int i = 0; i < wardrobe.count(); ++i) {
            const GarmentSpec &item = wardrobe.garment(i);
            const QString name = QString::fromLatin1(item.name);
            QVERIFY2(names.insert(name).second, qPrintable(name + " appears twice"));
            const QRectF start = twips(item.start), putOn = wardrobe.toTwips(item.putOn),
                         takeOff = wardrobe.toTwips(item.takeOff);

            for (const QRectF &r : {start, putOn, takeOff})
                QVERIFY2(client.contains(r) && !r.isEmpty(), qPrintable(name + " lies outside the window"));
            QVERIFY2(!putOn.intersects(start), qPrintable(name + ": put-on overlaps its start"));
            QVERIFY2(!putOn.intersects(takeOff), qPrintable(name + ": put-on overlaps its take-off"));
            if (!(start.width() < putOn.width() && start.height() < putOn.height()))
                asLarge.insert(name);

            if (QSize(item.putOn.width, item.putOn.height) != item.pictureSize * 15)
                stretched.insert(name);
            if (qAbs(takeOff.left() - start.left()) >= 1 || qAbs(takeOff.top() - start.top()) >= 1
                || qAbs(takeOff.width() - start.width()) >= 1 || qAbs(takeOff.height() - start.height()) >= 1)
                moved.insert(name);
            byPutOn[{item.putOn.left, item.putOn.top, item.putOn.width, item.putOn.height}].insert(name);
        }
        if (e.stretched)
            QCOMPARE(stretched, *e.stretched);
        QCOMPARE(asLarge, e.asLargeInWardrobe);
        QCOMPARE(moved, e.movedOnReturn);
        std::set<std::set<QString>> shared;
        for (const auto &[rect, group] : byPutOn) {
            if (group.size() > 1)
                shared.insert(group);
        }
        QCOMPARE(shared, e.sharedPutOn);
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
