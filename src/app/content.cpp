/*
 * Turns the program's JSON content into a Content value and serves it to the rest of the program.
 * Node wraps each JSON object with the dotted path that leads to it; its accessors check that a
 * field is present and has the right type and form, and throw a Fault carrying that path at the
 * first mistake, so reading stops there. Unique catches a name repeated within one list. read()
 * walks windows, menu buttons, help, boards and sheets in that order. Content::parse turns a Fault
 * into an error string, and content() parses the embedded resource once, on first use, ending the
 * program on any fault.
 */
#include "content.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPalette>
#include <QSet>
#include <QThread>
#include <algorithm>

namespace dolls {

namespace {

// A fault in the file: where it is and what is wrong.
struct Fault {
    // Already prefixed with the path, as "where: what".
    QString message;
};

// One object of the file and the path that leads to it, for the messages.
class Node
{
public:
    // `where` is empty for the top object and grows as "boards[2].back" on the way down.
    Node(QJsonObject object, QString where) : object_(std::move(object)), where_(std::move(where)) {}

    // Every check in this file ends here, so the first fault found is the only one reported.
    [[noreturn]] void fail(const QString &what) const { throw Fault{where_ + QLatin1String(": ") + what}; }

    // Only an absent key fails here; a present null is returned, which window() relies on for
    // "picture".
    QJsonValue field(const char *name) const
    {
        const QJsonValue value = object_.value(QLatin1String(name));
        if (value.isUndefined())
            fail(QStringLiteral("missing \"%1\"").arg(QLatin1String(name)));
        return value;
    }
    [[noreturn]] void wrong(const char *name) const
    {
        fail(QStringLiteral("\"%1\" has the wrong type or form").arg(QLatin1String(name)));
    }

    // Empty strings are rejected too, so every name and caption read through this is non-empty.
    QString string(const char *name) const
    {
        const QJsonValue value = field(name);
        if (!value.isString() || value.toString().isEmpty())
            wrong(name);
        return value.toString();
    }
    QByteArray text(const char *name) const { return string(name).toUtf8(); }
    bool boolean(const char *name) const
    {
        const QJsonValue value = field(name);
        if (!value.isBool())
            wrong(name);
        return value.toBool();
    }
    // Whole numbers that fit an int only: 3.0 passes, while 3.5 and 5e9 fail (see isInteger()).
    int integer(const char *name) const
    {
        const QJsonValue value = field(name);
        if (!isInteger(value))
            wrong(name);
        return value.toInt();
    }
    // [left, top, width, height], with some area.
    QRect rect(const char *name) const
    {
        // numbers() has already checked for four integers, so indexing a[0] to a[3] is within
        // range.
        const QJsonArray a = numbers(name, 4);
        const QRect r(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt());
        // A width or height of zero or less fails, e.g. [10, 10, 0, 5].
        if (r.isEmpty())
            fail(QStringLiteral("\"%1\" has no area").arg(QLatin1String(name)));
        return r;
    }
    QSize size(const char *name) const
    {
        const QJsonArray a = numbers(name, 2);
        const QSize s(a[0].toInt(), a[1].toInt());
        if (s.isEmpty())
            fail(QStringLiteral("\"%1\" has no area").arg(QLatin1String(name)));
        return s;
    }
    // "#rrggbb"
    QColor colour(const char *name) const
    {
        const QString value = string(name);
        const QColor colour = QColor::fromString(value);
        // QColor::fromString also accepts colour names and short forms such as "#abc"; the length
        // and '#' checks keep only the "#rrggbb" form.
        if (value.size() != 7 || !value.startsWith(QLatin1Char('#')) || !colour.isValid())
            wrong(name);
        return colour;
    }
    Node object(const char *name) const
    {
        const QJsonValue value = field(name);
        if (!value.isObject())
            wrong(name);
        // The child's path is this one plus ".name", e.g. "help" becomes "help.labels".
        return Node(value.toObject(), where_ + QLatin1Char('.') + QLatin1String(name));
    }
    // The objects of a list, each with its place in the list.
    std::vector<Node> list(const char *name) const
    {
        const QJsonValue value = field(name);
        if (!value.isArray())
            wrong(name);
        std::vector<Node> nodes;
        // At the top the path is just the list's name, so elements read "windows[3]" rather than
        // ".windows[3]".
        const QString at = where_.isEmpty() ? QLatin1String(name) : where_ + QLatin1Char('.') + QLatin1String(name);
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            const QString where = QStringLiteral("%1[%2]").arg(at).arg(i);
            // Fails with the element's own index in the message.
            if (!array[i].isObject())
                throw Fault{where + QLatin1String(": not an object")};
            nodes.emplace_back(array[i].toObject(), where);
        }
        return nodes;
    }
    const QString &where() const { return where_; }

private:
    static bool isInteger(const QJsonValue &value)
    {
        // toInt() gives its default 0 when the double is not an integer within int range, so 3.5
        // compares 3.5 against 0 and fails, while 0.0 passes.
        return value.isDouble() && value.toDouble() == double(value.toInt());
    }
    QJsonArray numbers(const char *name, qsizetype count) const
    {
        const QJsonValue value = field(name);
        const QJsonArray a = value.toArray();
        // toArray() of a non-array gives an empty array, so a is safe to inspect before isArray()
        // is tested.
        if (!value.isArray() || a.size() != count || !std::all_of(a.begin(), a.end(), isInteger))
            wrong(name);
        return a;
    }

    QJsonObject object_;
    QString where_;
};

// Names that must not repeat within one list.
class Unique
{
public:
    // `what` names the kind of entry in the message, e.g. "button \"Cmdprint\" appears twice".
    explicit Unique(const char *what) : what_(what) {}
    void add(const Node &node, const QString &name)
    {
        // Reported at the second occurrence's node, so the path points at the repeat.
        if (seen_.contains(name))
            node.fail(QStringLiteral("%1 \"%2\" appears twice").arg(QLatin1String(what_), name));
        seen_.insert(name);
    }

private:
    const char *what_;
    QSet<QString> seen_;
};

WindowId windowNamed(const Node &node, const QString &name)
{
    // A linear search over every window, comparing against windowName().
    for (WindowId id : allWindows) {
        if (name == QLatin1String(windowName(id)))
            return id;
    }
    // fail() never returns, so no value is needed after it.
    node.fail(QStringLiteral("no window \"%1\"").arg(name));
}

FontStyle font(const Node &node)
{
    return {node.string("family"), node.integer("pixels"), node.boolean("bold")};
}

CommandButtonRow button(const Node &node)
{
    // The order of these reads follows the fields of CommandButtonRow.
    return {node.string("name"), node.text("caption"), node.rect("rect"), node.colour("background"),
            font(node.object("font")), node.integer("tabIndex")};
}

std::vector<CommandButtonRow> buttons(const Node &node)
{
    std::vector<CommandButtonRow> rows;
    Unique names("button");
    for (const Node &row : node.list("buttons")) {
        rows.push_back(button(row));
        names.add(row, rows.back().name);
    }
    return rows;
}

WindowDefinition window(const Node &node)
{
    WindowDefinition w;
    w.name = node.string("name");
    w.window = windowNamed(node, w.name);
    w.caption = node.text("caption");
    // "buttonFace" leaves `background` an invalid colour, which backgroundColour() later maps to
    // the palette's button colour; any other string must be a "#rrggbb" colour.
    if (node.string("background") != QLatin1String("buttonFace"))
        w.background = node.colour("background");
    // The key must exist, but may be null; null gives an empty picture name.
    const QJsonValue picture = node.field("picture");
    if (!picture.isNull() && !picture.isString())
        node.wrong("picture");
    w.picture = picture.toString();
    w.client = node.rect("client");
    const QString placement = node.string("placement");
    if (placement == QLatin1String("centreScreen"))
        w.placement = Placement::CentreScreen;
    else if (placement == QLatin1String("stored"))
        w.placement = Placement::Stored;
    else if (placement == QLatin1String("systemDefault"))
        w.placement = Placement::SystemDefault;
    else
        node.wrong("placement");
    w.maximised = node.boolean("maximised");
    w.minMaxBoxes = node.boolean("minMaxBoxes");
    w.sharedIcon = node.boolean("sharedIcon");
    return w;
}

// Reads the rows of a list keyed by window: each of `windows` exactly once.
template <typename Row, std::size_t N, typename Read>
std::vector<Row> byWindow(const Node &top, const char *name, const std::array<WindowId, N> &windows, Read read)
{
    // Each row's window must be one of `windows` and none may repeat; with the count check below,
    // every one appears exactly once. With four board windows, three rows fail on the count.
    std::vector<Row> rows;
    Unique seen(name);
    for (const Node &node : top.list(name)) {
        const QString window = node.string("window");
        const WindowId id = windowNamed(node, window);
        if (std::find(windows.begin(), windows.end(), id) == windows.end())
            node.fail(QStringLiteral("window \"%1\" is not one of the %2").arg(window, QLatin1String(name)));
        seen.add(node, window);
        rows.push_back(read(node, id));
    }
    if (rows.size() != N)
        top.fail(QStringLiteral("\"%1\" has %2 rows, not %3").arg(QLatin1String(name)).arg(rows.size()).arg(N));
    return rows;
}

// `pictureSizes` is shared across all boards, so one picture file used on two boards must be given
// the same size on both.
BoardDefinition board(const Node &node, WindowId id, QHash<QByteArray, QSize> &pictureSizes)
{
    BoardDefinition b;
    b.window = id;
    b.doll = node.text("doll");
    b.undressed = node.text("undressed");
    b.back = button(node.object("back"));
    Unique names("item");
    for (const Node &row : node.list("items")) {
        GarmentRow g;
        g.name = row.string("name");
        names.add(row, g.name);
        g.picture = row.text("picture");
        g.pictureSize = row.size("size");
        g.start = row.rect("start");
        g.putOn = row.rect("putOn");
        g.takeOff = row.rect("takeOff");
        g.description = row.text("description");
        const QString binding = row.string("binding");
        // "normal" leaves g.binding as GarmentRow initialises it; anything but these two fails.
        if (binding == QLatin1String("reversed"))
            g.binding = Binding::Reversed;
        else if (binding != QLatin1String("normal"))
            row.wrong("binding");
        // One picture is one file, baked at one size.
        const QSize known = pictureSizes.value(g.picture);
        // A picture not seen before gives an invalid default QSize, which passes.
        if (known.isValid() && known != g.pictureSize)
            row.fail(QStringLiteral("picture \"%1\" is %2x%3 here, %4x%5 elsewhere")
                         .arg(QLatin1String(g.picture))
                         .arg(g.pictureSize.width())
                         .arg(g.pictureSize.height())
                         .arg(known.width())
                         .arg(known.height()));
        pictureSizes.insert(g.picture, g.pictureSize);
        b.items.push_back(std::move(g));
    }
    // A board needs at least one garment; "emptyPictures" may be an empty list.
    if (b.items.empty())
        node.fail(QStringLiteral("a board without garments"));
    Unique empties("picture");
    for (const Node &row : node.list("emptyPictures")) {
        b.emptyPictures.push_back({row.string("name"), row.rect("rect")});
        empties.add(row, b.emptyPictures.back().name);
    }
    return b;
}

SheetDefinition sheet(const Node &node, WindowId id)
{
    const Node picture = node.object("picture");
    SheetDefinition sheet{id,
                          {picture.string("name"), picture.rect("rect"), picture.string("picture"),
                           picture.string("vector"), picture.text("description")},
                          button(node.object("print")),
                          button(node.object("back")),
                          node.boolean("informationIcon")};
    // PRINT and BACK TO MENU must have different names.
    if (sheet.print.name == sheet.back.name)
        node.fail(QStringLiteral("PRINT and BACK TO MENU are both \"%1\"").arg(sheet.print.name));
    return sheet;
}

Content read(const Node &top)
{
    Content c;
    Unique windows("window");
    std::array<bool, windowCount> found{};
    for (const Node &node : top.list("windows")) {
        WindowDefinition w = window(node);
        windows.add(node, w.name);
        // Unique names imply unique ids, since windowNamed() maps each name to one window.
        found[indexOf(w.window)] = true;
        c.windows[indexOf(w.window)] = std::move(w);
    }
    // A window with no row is reported by its name at the top of the file.
    for (WindowId id : allWindows) {
        if (!found[indexOf(id)])
            top.fail(QStringLiteral("no row for window \"%1\"").arg(QLatin1String(windowName(id))));
    }

    Unique menu("button");
    for (const Node &node : top.list("menuButtons")) {
        c.menuButtons.push_back({node.string("name"), node.rect("rect"), node.string("picture"), node.size("size"),
                                 node.text("accessibleName")});
        menu.add(node, c.menuButtons.back().name);
    }

    const Node help = top.object("help");
    Unique labels("label");
    for (const Node &node : help.list("labels")) {
        c.help.labels.push_back({node.string("name"), node.rect("rect"), font(node.object("font"))});
        labels.add(node, c.help.labels.back().name);
    }
    c.help.buttons = buttons(help);

    QHash<QByteArray, QSize> pictureSizes;
    // Boards are read after the menu buttons, so that each doll's name can be checked against
    // them.
    c.boards = byWindow<BoardDefinition>(top, "boards", boardWindows, [&](const Node &node, WindowId id) {
        BoardDefinition b = board(node, id, pictureSizes);
        // A doll has one name: the board is read by the name of the menu button that opens it.
        if (std::none_of(c.menuButtons.begin(), c.menuButtons.end(),
                         [&](const MenuButtonRow &row) { return row.accessibleName == b.doll; }))
            node.fail(QStringLiteral("doll \"%1\" is no menu button's name").arg(QString::fromUtf8(b.doll)));
        return b;
    });
    c.sheets = byWindow<SheetDefinition>(top, "sheets", sheetWindows, sheet);
    return c;
}

} // namespace

std::optional<Content> Content::parse(const QByteArray &json, QString *error)
{
    QJsonParseError parsing;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parsing);
    try {
        // A syntax error is reported with the byte offset where parsing stopped.
        if (parsing.error != QJsonParseError::NoError)
            throw Fault{QStringLiteral("at byte %1: %2").arg(parsing.offset).arg(parsing.errorString())};
        if (!document.isObject())
            throw Fault{QStringLiteral("not an object")};
        // The top object has an empty path, so child paths begin with a list's name.
        return read(Node(document.object(), QString()));
    } catch (const Fault &fault) {
        if (error)
            *error = fault.message;
        return std::nullopt;
    }
}

const Content &content()
{
    // A static local is initialised once, even when two threads ask at the same time, so
    // readContentAhead()'s thread and the main thread may both call this; the one that comes
    // second waits for the first.
    static const Content loaded = [] {
        const QString path = QStringLiteral(":/data/dolls.json");
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(path));
        QString error;
        std::optional<Content> parsed = Content::parse(file.readAll(), &error);
        if (!parsed)
            qFatal("%s: %s", qPrintable(path), qPrintable(error));
        return std::move(*parsed);
    }();
    return loaded;
}

// The returned future, when std::async did start a thread, waits in its destructor for the read to
// end.
std::future<void> readContentAhead()
{
    // Qt takes the first thread that meets a QObject (the reader's QFile) for its main
    // thread for as long as that thread lives, whatever thread makes the application object
    // meanwhile. Met here first, this one is it.
    QThread::currentThread();
    // Where no thread can be started it is read on first use, as without this.
    return std::async(std::launch::async | std::launch::deferred, [] { content(); });
}

const WindowDefinition &windowDefinition(WindowId id)
{
    // `windows` is indexed by indexOf(), and read() has filled every slot.
    return content().windows[indexOf(id)];
}

std::span<const MenuButtonRow> menuButtons()
{
    return content().menuButtons;
}

const HelpDefinition &helpDefinition()
{
    return content().help;
}

const BoardDefinition &boardDefinition(WindowId id)
{
    // The board rows are those byWindow() checked: each board window exactly once.
    return rowOf(content().boards, id);
}

const SheetDefinition &sheetDefinition(WindowId id)
{
    return rowOf(content().sheets, id);
}

QColor WindowDefinition::backgroundColour() const
{
    // The palette is asked at each call, so a palette set later by the application is followed.
    return background.isValid() ? background : QGuiApplication::palette().color(QPalette::Button);
}

} // namespace dolls
