// The program's data file: what must hold of every row, so that a typing slip shows up
// here rather than as a garment in the wrong place; and a file with a fault is refused
// with a message that names the fault and its place.

#include "app/content.h"

#include <QFile>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <variant>

using namespace dolls;

namespace {

// How far a rectangle's width-to-height ratio is from the picture's, as a factor of at
// least 1. Garments are drawn squeezed or stretched in places (the baseball bat most, by
// about 1.8), never to half or twice their shape.
double shapeFactor(const QRect &r, QSize picture)
{
    const double factor = (double(r.width()) / r.height()) / (double(picture.width()) / picture.height());
    return factor >= 1 ? factor : 1 / factor;
}

// The window's client area, with its top-left corner at 0, 0.
QRect clientArea(WindowId id)
{
    return QRect(QPoint(0, 0), windowDefinition(id).client.size());
}

QByteArray committedFile()
{
    QFile file(QStringLiteral(":/data/dolls.json"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A step into the file: a field by name or a list entry by index.
using Step = std::variant<const char *, int>;

// `value` with what lies at `path` replaced by `replacement`, or removed where that is
// undefined.
QJsonValue changed(const QJsonValue &value, std::span<const Step> path, const QJsonValue &replacement)
{
    if (path.empty())
        return replacement;
    if (const auto *key = std::get_if<const char *>(&path.front())) {
        QJsonObject object = value.toObject();
        const QJsonValue inner = changed(object.value(QLatin1String(*key)), path.subspan(1), replacement);
        if (inner.isUndefined())
            object.remove(QLatin1String(*key));
        else
            object.insert(QLatin1String(*key), inner);
        return object;
    }
    QJsonArray array = value.toArray();
    const int index = std::get<int>(path.front());
    array[index] = changed(array[index], path.subspan(1), replacement);
    return array;
}

} // namespace

Q_DECLARE_METATYPE(std::vector<Step>)

class ContentTest : public QObject
{
    Q_OBJECT

private slots:
    void everyRowHolds_data()
    {
        QTest::addColumn<WindowId>("board");
        for (WindowId id : boardWindows)
            QTest::newRow(windowName(id)) << id;
    }

    void everyRowHolds()
    {
        QFETCH(WindowId, board);
        const BoardDefinition &definition = boardDefinition(board);
        QVERIFY(!definition.items.empty());
        const QRect client = clientArea(board);
        for (const GarmentRow &item : definition.items) {
            const QString &name = item.name;
            for (const QRect &r : {item.start, item.putOn, item.takeOff}) {
                QVERIFY2(client.contains(r) && !r.isEmpty(), qPrintable(name + " lies outside the window"));
                QVERIFY2(shapeFactor(r, item.pictureSize) < 2, qPrintable(name + " is drawn out of shape"));
            }
            QVERIFY2(!item.putOn.intersects(item.start), qPrintable(name + ": put-on overlaps its start"));
            QVERIFY2(!item.putOn.intersects(item.takeOff), qPrintable(name + ": put-on overlaps its take-off"));
            // Taken off, it goes back to its own place in the wardrobe.
            QVERIFY2(item.takeOff.intersects(item.start), qPrintable(name + ": take-off is away from its start"));
        }
        for (const EmptyPictureRow &empty : definition.emptyPictures)
            QVERIFY(client.contains(empty.rect));
    }

    // Every picture a board names is baked, at the size its row gives.
    void picturesMatchTheRows_data() { everyRowHolds_data(); }

    void picturesMatchTheRows()
    {
        QFETCH(WindowId, board);
        for (const GarmentRow &item : boardDefinition(board).items) {
            const QString path = QStringLiteral(":/pictures/garments/%1.gif").arg(QLatin1String(item.picture));
            QImageReader reader(path);
            QVERIFY2(QFile::exists(path), qPrintable(path + " is missing"));
            QCOMPARE(reader.format(), QByteArray("gif"));
            QCOMPARE(reader.size(), item.pictureSize);
        }
    }

    // The menu's buttons and each sheet's controls lie inside their windows, apart.
    void controlsLieInsideTheirWindows()
    {
        for (const MenuButtonRow &row : menuButtons()) {
            QVERIFY2(clientArea(WindowId::Frmstart).contains(row.rect), qPrintable(row.name));
            QVERIFY2(QFile::exists(row.picture), qPrintable(row.picture));
        }
        for (WindowId id : sheetWindows) {
            const SheetDefinition &sheet = sheetDefinition(id);
            QVERIFY(clientArea(id).contains(sheet.picture.rect));
            for (const CommandButtonRow &button : {sheet.print, sheet.back})
                QVERIFY2(clientArea(id).contains(button.rect), qPrintable(button.name));
            QVERIFY(QFile::exists(sheet.picture.picture));
            QVERIFY(QFile::exists(sheet.picture.vector));
        }
        for (const LabelRow &label : helpDefinition().labels)
            QVERIFY(clientArea(WindowId::Frmhelpdoll).contains(label.rect));
    }

    // Each fault is refused with a message that says what and where.
    void faultsAreRefusedByName_data()
    {
        QTest::addColumn<std::vector<Step>>("path");
        QTest::addColumn<QJsonValue>("value"); // undefined: the field removed
        QTest::addColumn<QString>("message");
        const QJsonValue removed(QJsonValue::Undefined);
        auto row = [](const char *what, std::vector<Step> path, const QJsonValue &value, const char *message) {
            QTest::newRow(what) << path << value << QString::fromLatin1(message);
        };
        row("missing field", {"boards", 0, "items", 0, "picture"}, removed, "boards[0].items[0]: missing \"picture\"");
        row("missing section", {"sheets"}, removed, "missing \"sheets\"");
        row("text for a number", {"boards", 0, "items", 0, "size"}, QJsonArray{"10", 20}, "\"size\" has the wrong type");
        row("true for a number", {"help", "buttons", 0, "tabIndex"}, true, "\"tabIndex\" has the wrong type");
        row("a fraction for a pixel", {"menuButtons", 0, "rect"}, QJsonArray{180, 60.5, 64, 106}, "menuButtons[0]: \"rect\" has the wrong type");
        row("three numbers for a rectangle", {"boards", 0, "items", 0, "start"}, QJsonArray{0, 0, 150},
            "boards[0].items[0]: \"start\" has the wrong type");
        row("unknown binding", {"boards", 0, "items", 0, "binding"}, "sideways", "\"binding\" has the wrong type");
        row("number for a name", {"menuButtons", 0, "name"}, 7, "menuButtons[0]: \"name\" has the wrong type");
        row("empty rectangle", {"boards", 0, "items", 0, "putOn"}, QJsonArray{300, 0, 0, 20}, "boards[0].items[0]: \"putOn\" has no area");
        row("one picture, two sizes", {"boards", 0, "items", 2, "picture"}, "black-fleece-jacket",
            "boards[0].items[2]: picture \"black-fleece-jacket\" is 57x37 here, 163x154 elsewhere");
        row("item named twice", {"boards", 0, "items", 1, "name"}, "Imbkjk", "item \"Imbkjk\" appears twice");
        row("board of no window", {"boards", 0, "window"}, "Frmnone", "boards[0]: no window \"Frmnone\"");
        row("a sheet's window for a board", {"boards", 0, "window"}, "Frmdoll", "window \"Frmdoll\" is not one of the boards");
        row("a board twice", {"boards", 1, "window"}, "Frmbboy", "boards[1]: boards \"Frmbboy\" appears twice");
        row("a window twice", {"windows", 1, "name"}, "Frmstart", "window \"Frmstart\" appears twice");
        row("board without its doll", {"boards", 0, "doll"}, removed, "boards[0]: missing \"doll\"");
        row("a doll no menu button names", {"boards", 2, "doll"}, "Green girl", "boards[2]: doll \"Green girl\" is no menu button's name");
        row("colour not #rrggbb", {"boards", 0, "back", "background"}, "green", "boards[0].back: \"background\" has the wrong type");
        row("font without a size", {"boards", 0, "back", "font", "pixels"}, removed, "boards[0].back.font: missing \"pixels\"");
        row("unknown placement", {"windows", 0, "placement"}, "middle", "windows[0]: \"placement\" has the wrong type");
        row("not an object", {"sheets", 2}, 3, "sheets[2]: not an object");
        row("a sheet without PRINT", {"sheets", 0, "print"}, removed, "sheets[0]: missing \"print\"");
        row("a sheet's way back a list", {"sheets", 3, "back"}, QJsonArray{}, "sheets[3]: \"back\" has the wrong type");
        row("PRINT that is the way back", {"sheets", 1, "print", "name"}, "Cmdback",
            "sheets[1]: PRINT and BACK TO MENU are both \"Cmdback\"");
    }

    void faultsAreRefusedByName()
    {
        QFETCH(std::vector<Step>, path);
        QFETCH(QJsonValue, value);
        QFETCH(QString, message);
        const QJsonDocument good = QJsonDocument::fromJson(committedFile());
        QVERIFY(good.isObject());
        const QJsonValue bad = changed(good.object(), path, value);
        QString error;
        QVERIFY(!Content::parse(QJsonDocument(bad.toObject()).toJson(), &error));
        QVERIFY2(error.contains(message), qPrintable(error));
    }

    void aFileThatIsNoJsonIsRefused()
    {
        QString error;
        QVERIFY(!Content::parse(committedFile().left(300), &error));
        QVERIFY2(error.startsWith(QLatin1String("at byte")), qPrintable(error));
        QVERIFY(!Content::parse("[]", &error));
        QCOMPARE(error, QStringLiteral("not an object"));
    }

    void theCommittedFileLoads()
    {
        QString error;
        const std::optional<Content> content = Content::parse(committedFile(), &error);
        QVERIFY2(content, qPrintable(error));
        for (WindowId id : allWindows)
            QCOMPARE(content->windows[indexOf(id)].window, id);
    }
};

QTEST_MAIN(ContentTest)
#include "tst_content.moc"
