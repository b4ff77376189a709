// Writes the program's tables as one JSON file for the picture and screenshot scripts, so
// that they read what the program itself uses and never its source:
//
//     dolls_export_tables FILE            write the tables to FILE
//     dolls_export_tables --check FILE    exit 1 unless FILE holds exactly what would be written
//
// Rectangles are [left, top, width, height]: "rect" in the unit the table gives (twips, or
// a board's units for put-on and take-off), "pixels" where the program places it.

#include "app/controls.h"
#include "app/startmenu.h"
#include "app/windowdefs.h"
#include "boards/boardwindow.h"
#include "printing/sheetwindow.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

using namespace dolls;

namespace {

QJsonArray array(const QRect &r) { return {r.left(), r.top(), r.width(), r.height()}; }
template <typename Unit>
QJsonArray array(const Rect<Unit> &r) { return {r.left, r.top, r.width, r.height}; }
QJsonArray array(QSize s) { return {s.width(), s.height()}; }
QJsonArray array(QPoint p) { return {p.x(), p.y()}; }

QString text(const char *s) { return QString::fromLatin1(s); }
// Masks off the alpha byte of the 0xAARRGGBB value and pads to six lower-case hex digits, so
// 0xff00a0ff becomes "#00a0ff".
QString hex(QRgb rgb) { return QStringLiteral("#%1").arg(rgb & 0xffffff, 6, 16, QLatin1Char('0')); }

// Fixed, and any kind value matching no case, leaves the switch and reaches the shared "fixed"
// return below, which writes the colour through hex.
QJsonObject colour(const ColourSpec &c)
{
    switch (c.kind) {
    case ColourSpec::Kind::ButtonFace:
        return {{"kind", "buttonFace"}};
    case ColourSpec::Kind::System:
        return {{"kind", "system"}, {"index", c.systemIndex}};
    case ColourSpec::Kind::Fixed:
        break;
    }
    return {{"kind", "fixed"}, {"rgb", hex(c.rgb)}};
}

// SystemDefault, and any value matching no case, leaves the switch and reaches the "systemDefault"
// return.
const char *placement(Placement p)
{
    switch (p) {
    case Placement::CentreScreen:
        return "centreScreen";
    case Placement::Stored:
        return "stored";
    case Placement::SystemDefault:
        break;
    }
    return "systemDefault";
}

// Converts the rectangle to pixels once, so "pixels" and "centre" agree. QRect::center takes (left
// + right) / 2 with right = left + width - 1, so a button at left 0 and width 100 gets centre x
// 49.
QJsonObject commandButton(const CommandButtonSpec &b)
{
    const QRect pixels = b.rect.toPixels();
    return {{"name", text(b.name)}, {"caption", text(b.caption)}, {"rect", array(b.rect)},
            {"pixels", array(pixels)}, {"centre", array(pixels.center())}, {"background", hex(b.background)},
            {"font", QJsonObject{{"family", text(b.font.family)}, {"points", b.font.points}, {"bold", b.font.bold}}},
            {"tabIndex", b.tabIndex}};
}

// Builds the root object that main formats. QJsonObject keeps its keys sorted, so every object in
// the written file lists its keys alphabetically rather than in the order given here.
QJsonObject tables()
{
    QJsonArray windows, menu, boards, sheets;
    for (WindowId id : allWindows) {
        const WindowDefinition &w = windowDefinition(id);
        // A null picture pointer is written as JSON null rather than an empty string.
        windows.append(QJsonObject{{"name", text(w.name)}, {"caption", text(w.caption)},
                                   {"background", colour(w.background)},
                                   {"picture", w.picture ? QJsonValue(text(w.picture)) : QJsonValue()},
                                   {"storedClient", array(w.storedClient)}, {"placement", placement(w.placement)},
                                   {"maximised", w.maximised}, {"minMaxBoxes", w.minMaxBoxes},
                                   {"sharedIcon", w.sharedIcon}});
    }
    for (const MenuButtonSpec &b : menuButtons()) {
        const QRect pixels = b.rect.toPixels();
        menu.append(QJsonObject{{"name", text(b.name)}, {"rect", array(b.rect)}, {"pixels", array(pixels)},
                                {"centre", array(pixels.center())}, {"picture", text(b.picture)},
                                {"size", array(b.natural)}});
    }
    for (WindowId id : boardWindows) {
        const BoardDefinition &board = boardDefinition(id);
        QJsonArray items, empty;
        // Garments keep the order of board.items, and empty pictures keep the order of
        // board.emptyPictures, so the arrays match the tables' own order.
        for (const GarmentSpec &g : board.items) {
            // Any binding other than Binding::Normal is written as "reversed".
            items.append(QJsonObject{
                {"name", text(g.name)}, {"picture", text(g.picture)}, {"size", array(g.pictureSize)},
                {"start", array(g.start)}, {"putOn", array(g.putOn)}, {"takeOff", array(g.takeOff)},
                {"description", text(g.description)},
                {"binding", g.binding == Binding::Normal ? "normal" : "reversed"}});
        }
        for (const EmptyPictureSpec &e : board.emptyPictures)
            empty.append(QJsonObject{{"name", text(e.name)}, {"rect", array(e.rect)}, {"pixels", array(e.rect.toPixels())}});
        // The board is named by its window's name, looked up again through windowDefinition, so
        // the scripts can join boards to windows.
        boards.append(QJsonObject{{"window", text(windowDefinition(id).name)},
                                  {"units", QJsonArray{double(board.units.x), double(board.units.y)}},
                                  {"back", commandButton(board.back)}, {"items", items}, {"emptyPictures", empty}});
    }
    for (WindowId id : sheetWindows) {
        const SheetDefinition &sheet = sheetDefinition(id);
        QJsonArray buttons;
        for (const CommandButtonSpec &b : sheet.buttons)
            buttons.append(commandButton(b));
        const SheetPictureSpec &p = sheet.picture;
        sheets.append(QJsonObject{{"window", text(windowDefinition(id).name)},
                                  {"picture", QJsonObject{{"name", text(p.name)}, {"rect", array(p.rect)},
                                                          {"pixels", array(p.rect.toPixels())},
                                                          {"picture", text(p.picture)}, {"vector", text(p.vector)}}},
                                  {"buttons", buttons}, {"informationIcon", sheet.informationIcon}});
    }
    return {{"twipsPerPixel", twipsPerPixel}, {"windows", windows}, {"menuButtons", menu},
            {"boards", boards}, {"sheets", sheets}};
}

// One line for an object of plain values or short lists (a table row), nested otherwise.
bool flat(const QJsonValue &v)
{
    // An array stays on one line only if none of its elements is an array or an object.
    if (v.isArray()) {
        for (const QJsonValue &e : v.toArray()) {
            if (e.isArray() || e.isObject())
                return false;
        }
        return true;
    }
    // An object stays on one line if no member is an object and every array member holds only
    // scalars. A garment row with "rect": [0, 0, 10, 10] stays on one line, but a board holding
    // such rows does not.
    if (v.isObject()) {
        for (const QJsonValue &e : v.toObject()) {
            if (e.isObject() || !flat(e))
                return false;
        }
        return true;
    }
    return true;
}

QString scalar(const QJsonValue &v)
{
    // Integral doubles print without a decimal point. Other doubles print with 17 significant
    // digits so that they read back as the same double: 15.0 gives "15", while 0.1 gives
    // "0.10000000000000001".
    if (v.isDouble()) {
        const double d = v.toDouble();
        return d == qint64(d) ? QString::number(qint64(d)) : QString::number(d, 'g', 17);
    }
    // Strings, booleans and null as JSON writes them.
    const QByteArray one = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(one.mid(1, one.size() - 2));
}

QString format(const QJsonValue &v, int indent)
{
    // Children are indented two spaces deeper than this value, and the closing bracket lines up
    // with the value's own indent.
    const QString inner(indent + 2, QLatin1Char(' ')), outer(indent, QLatin1Char(' '));
    if (v.isArray()) {
        QStringList parts;
        for (const QJsonValue &e : v.toArray())
            parts << format(e, indent + 2);
        if (parts.isEmpty())
            return QStringLiteral("[]");
        if (flat(v))
            return QLatin1Char('[') + parts.join(QLatin1String(", ")) + QLatin1Char(']');
        return QLatin1String("[\n") + inner + parts.join(QLatin1String(",\n") + inner) + QLatin1Char('\n') + outer + QLatin1Char(']');
    }
    if (v.isObject()) {
        const QJsonObject o = v.toObject();
        QStringList parts;
        // Keys go through scalar so that they are quoted and escaped exactly like string values.
        for (auto it = o.begin(); it != o.end(); ++it)
            parts << scalar(it.key()) + QLatin1String(": ") + format(it.value(), indent + 2);
        if (flat(v))
            return QLatin1Char('{') + parts.join(QLatin1String(", ")) + QLatin1Char('}');
        return QLatin1String("{\n") + inner + parts.join(QLatin1String(",\n") + inner) + QLatin1Char('\n') + outer + QLatin1Char('}');
    }
    return scalar(v);
}

} // namespace

int main(int argc, char **argv)
{
    // Check mode needs exactly three arguments with "--check" first. Three arguments with anything
    // else first, or any count other than two, is a usage error with exit code 2.
    const bool check = argc == 3 && QByteArray(argv[1]) == "--check";
    if (argc != 2 && !check) {
        std::fprintf(stderr, "usage: %s [--check] FILE\n", argv[0]);
        return 2;
    }
    // The file is the last argument in both forms.
    const QString path = QString::fromLocal8Bit(argv[argc - 1]);
    // The output, with its trailing newline, is built the same way in both modes, so the check
    // compares byte for byte against exactly what a write would produce.
    const QByteArray json = (format(tables(), 0) + QLatin1Char('\n')).toUtf8();
    QFile file(path);
    if (check) {
        // A file that is missing or cannot be opened counts as differing and exits with 1.
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != json) {
            std::fprintf(stderr, "%s differs from the program's tables; write it again with %s %s\n",
                         argv[argc - 1], argv[0], argv[argc - 1]);
            return 1;
        }
        return 0;
    }
    // A short write is treated as a failure, just like a failed open.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(json) != json.size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[argc - 1]);
        return 1;
    }
    return 0;
}
