/*
 * Presents a board's garments to assistive tools as buttons inside the board window, and tells
 * tools when a garment moves or takes the keyboard focus. Qt gets a BoardAccessible for a
 * BoardWindow from boardAccessibleFactory. Its children are the garments in definition order, then
 * the back button. Each GarmentAccessible is built only when a tool first asks for that child, and
 * its registered id is kept in ids_. A garment reads its rectangle and worn state from the board's
 * Wardrobe whenever asked and passes its two actions to the board.
 */
#include "garmentaccessible.h"

#include "app/accessibility.h"
#include "app/language.h"
#include "boardwindow.h"

#include <QHash>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

namespace dolls {

QString garmentName(const GarmentRow &garment)
{
    // The description was marked in the "Garments" context, so the same context is needed to find
    // its translation.
    QString name = QCoreApplication::translate("Garments", garment.description.constData());
    // Three hyphen forms become blanks, the ASCII one, U+2010 and the non-breaking U+2011, so
    // "T-shirt" becomes "T shirt" whichever a translation uses.
    for (QChar hyphen : {QChar(u'-'), QChar(u'\u2010'), QChar(u'\u2011')})
        name.replace(hyphen, QLatin1Char(' '));
    return name;
}

QStringList garmentNames(const Wardrobe &wardrobe)
{
    // The first pass counts each name, and the second numbers only names counted more than once.
    // Two items both called "white shorts" become "white shorts 1" and "white shorts 2", while a
    // unique name stays bare.
    QHash<QString, int> uses;
    QStringList names;
    for (int i = 0; i < wardrobe.count(); ++i) {
        names << garmentName(wardrobe.garment(i));
        ++uses[names.last()];
    }
    QHash<QString, int> seen;
    for (QString &name : names) {
        if (uses.value(name) > 1)
            name += QStringLiteral(" %1").arg(++seen[name]); // no brackets: a screen reader would say "left paren"
    }
    return names;
}

namespace {

// One garment: a button-like object with no widget of its own, drawn by its board.
class GarmentAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    GarmentAccessible(BoardWindow *board, int item, const QString &name)
        : board_(board), item_(item), name_(name)
    {
    }

    BoardWindow *board() const { return board_; }
    int item() const { return item_; }

    // Turns false once the board is destroyed, because the QPointer then holds null.
    bool isValid() const override { return !board_.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return board_ ? board_->windowHandle() : nullptr; }

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(board_.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!board_)
            return {};
        switch (t) {
        case QAccessible::Name:
            return name_;
        case QAccessible::Description:
            // The state is looked up on every request rather than stored: when the current
            // rectangle equals the put-on rectangle, it reads "on the doll".
            return QCoreApplication::translate("Accessibility", board_->wardrobe().isWorn(item_) ? wornText : inWardrobeText);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!board_)
            return {};
        const QRect r = board_->wardrobe().rect(item_);
        // Wardrobe rectangles are in board pixels. The top-left is mapped to screen coordinates,
        // as tools expect, and the size is kept.
        return QRect(board_->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::Role role() const override { return QAccessible::Button; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        // A hidden or destroyed board reports the garment as invisible and nothing more.
        if (!board_ || !board_->isVisible()) {
            state.invisible = true;
            return state;
        }
        // A garment is focusable when its board takes focus, and focused when the board's focused
        // garment index is this item.
        state.focusable = board_->focusPolicy() != Qt::NoFocus;
        state.focused = board_->focusedGarment() == item_;
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the action interface is offered; any other type yields nullptr.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        return {QString::fromLatin1(putOnAction), QString::fromLatin1(takeOffAction)};
    }

    // The actions keep their English names as identifiers; tools show these.
    QString localizedActionName(const QString &action) const override
    {
        // An action's identifier is its own source text, so it serves directly as the key to
        // translate. An unknown name gives an empty string.
        if (action == QLatin1String(putOnAction) || action == QLatin1String(takeOffAction))
            return QCoreApplication::translate("Accessibility", action.toLatin1().constData());
        return {};
    }

    QString localizedActionDescription(const QString &action) const override
    {
        if (action == QLatin1String(putOnAction))
            return QCoreApplication::translate("Accessibility", "Puts it on the doll");
        if (action == QLatin1String(takeOffAction))
            return QCoreApplication::translate("Accessibility", "Takes it off, back to the wardrobe");
        return {};
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    // Exactly what the mouse does.
    void doAction(const QString &action) override
    {
        // A disabled or destroyed board drops the action.
        if (!board_ || !board_->isEnabled())
            return;
        if (action == QLatin1String(putOnAction))
            board_->putOn(item_);
        else if (action == QLatin1String(takeOffAction))
            board_->takeOff(item_);
    }

private:
    QPointer<BoardWindow> board_;
    int item_;
    QString name_;
};

} // namespace

QAccessibleInterface *boardAccessibleFactory(const QString &key, QObject *object)
{
    // Only an exact BoardWindow class name is matched, so a subclass gets nothing here. Returning
    // nullptr leaves any other class to other factories or Qt's defaults.
    if (key == QLatin1String(BoardWindow::staticMetaObject.className()))
        return new BoardAccessible(static_cast<BoardWindow *>(object));
    return nullptr;
}

// One id slot per garment, all zero: no garment interface exists until child() is asked for it.
BoardAccessible::BoardAccessible(BoardWindow *board)
    : QAccessibleWidget(board, QAccessible::Window), ids_(size_t(board->wardrobe().count()), 0)
{
}

BoardAccessible::~BoardAccessible()
{
    // Each registered interface is owned by Qt's registry, so it is released through its id; zero
    // slots are skipped.
    for (unsigned id : ids_) {
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    }
}

BoardWindow *BoardAccessible::board() const
{
    return static_cast<BoardWindow *>(widget());
}

QAccessibleInterface *BoardAccessible::backButton() const
{
    return QAccessible::queryAccessibleInterface(board()->backButton());
}

int BoardAccessible::childCount() const
{
    // The count is the garments plus the back button, which is always last.
    return int(ids_.size()) + 1;
}

QAccessibleInterface *BoardAccessible::child(int index) const
{
    // Valid indexes run from 0 to the garment count, and the count itself is the back button: with
    // 29 garments, child 29 is the button.
    if (index < 0 || index > int(ids_.size()))
        return nullptr;
    if (index == int(ids_.size()))
        return backButton();
    unsigned &id = ids_[size_t(index)];
    if (!id) {
        // Names for every garment are built and cached at the first request, because numbering a
        // shared name needs all of them.
        if (names_.isEmpty())
            names_ = garmentNames(board()->wardrobe());
        // The registry takes ownership and returns an id. Keeping the id lets renewGarment drop
        // the interface so that a later request builds a fresh one.
        id = QAccessible::registerAccessibleInterface(new GarmentAccessible(board(), index, names_.at(index)));
    }
    return QAccessible::accessibleInterface(id);
}

QAccessibleInterface *BoardAccessible::existingGarment(int item) const
{
    // A bad item makes at() throw std::out_of_range instead of reading past the vector.
    const unsigned id = ids_.at(size_t(item));
    return id ? QAccessible::accessibleInterface(id) : nullptr;
}

void BoardAccessible::renewGarment(int item)
{
    unsigned &id = ids_.at(size_t(item));
    if (id)
        QAccessible::deleteAccessibleInterface(id);
    // Zero makes the next child() call build and register a new interface.
    id = 0;
}

int BoardAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    // Garment interfaces have no QObject, so they are recognised by type; a garment of another
    // board is not a child here.
    if (auto *garment = dynamic_cast<const GarmentAccessible *>(child))
        return garment->board() == board() ? garment->item() : -1;
    const QAccessibleInterface *back = backButton();
    // The back button is matched by the widget its interface wraps, and it takes the last index.
    return back && child->object() == back->object() ? int(ids_.size()) : -1;
}

QAccessibleInterface *BoardAccessible::childAt(int x, int y) const
{
    // x and y are screen coordinates, so the button's screen rect is tested against them first,
    // and the button wins wherever it overlaps a garment. The Wardrobe needs board pixels, hence
    // the mapping.
    const QPoint local = board()->mapFromGlobal(QPoint(x, y));
    QAccessibleInterface *back = backButton();
    if (back && back->rect().contains(x, y))
        return back;
    const int item = board()->wardrobe().itemAt(local);
    return item >= 0 ? child(item) : nullptr;
}

QAccessibleInterface *BoardAccessible::focusChild() const
{
    const int item = board()->focusedGarment();
    // With no garment focused, QAccessibleWidget's own answer is used.
    return item >= 0 ? child(item) : QAccessibleWidget::focusChild();
}

QAccessible::State BoardAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // The window holds the toolkit's focus while one of its garments has it: the tool is
    // told of the garment, and the window itself is not what has the focus.
    if (board()->focusedGarment() >= 0)
        state.focused = false;
    return state;
}

QString BoardAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        // The window's name is the doll's, translated in the "Accessibility" context.
        return QCoreApplication::translate("Accessibility", board()->board().doll.constData());
    case QAccessible::Description:
        return dressDescription(board());
    default:
        return QAccessibleWidget::text(t);
    }
}

QString dressDescription(const BoardWindow *board)
{
    const BoardDefinition &definition = board->board();
    const QString doll = QCoreApplication::translate("Accessibility", definition.doll.constData());
    const QStringList names = garmentNames(board->wardrobe());
    QStringList worn;
    // Worn items are listed in the board's keyboard order rather than definition order. They use
    // the numbered names, so duplicates stay distinct.
    for (int item : board->keyboardOrder()) {
        if (board->wardrobe().isWorn(item))
            worn << names.at(item);
    }
    // When nothing is worn, the text is the doll's name followed by its undressed text.
    if (worn.isEmpty())
        return QCoreApplication::translate("Accessibility", "%1, %2")
            .arg(doll, QCoreApplication::translate("Accessibility", definition.undressed.constData()));
    // The list is joined by locale: in English, three items read "A, B and C".
    return QCoreApplication::translate("Accessibility", "%1, wearing %2").arg(doll, currentLocale().createSeparatedList(worn));
}

void attachGarmentAccessibility(BoardWindow *board)
{
    dropEarlyAccessible(board, [](const QAccessibleInterface *iface) {
        return dynamic_cast<const BoardAccessible *>(iface) != nullptr;
    });
}

void garmentMoved(BoardWindow *board, int item)
{
    // Told only where a tool has asked for the garment: asking is left to tools.
    auto *window = dynamic_cast<BoardAccessible *>(QAccessible::queryAccessibleInterface(board));
    // A board whose interface is not a BoardAccessible gets no events.
    if (!window)
        return;
    // The window's description changes with every move, so this event goes out even for a garment
    // no tool has asked for.
    QAccessibleEvent dressed(board, QAccessible::DescriptionChanged); // what the doll wears now
    QAccessible::updateAccessibility(&dressed);
    // A garment no tool has asked for gets no events of its own.
    if (!window->existingGarment(item))
        return;
    const bool focused = item == board->focusedGarment();
    if (focused) {
        // A screen reader says a change of state only of the object that has the focus, and
        // reads the new words from the event; but the toolkit's bridge (Qt 6.4) sends a
        // changed description or name without its text, so nothing would be said. The
        // garment with the focus therefore comes back as a new object that takes the focus,
        // which every screen reader presents in full: "red T shirt, push button, on the doll".
        window->renewGarment(item);
        garmentFocused(board, item);
    }
    // The garment is named by child index, which tools resolve through child().
    QAccessibleEvent moved(board, QAccessible::LocationChanged);
    moved.setChild(item);
    QAccessible::updateAccessibility(&moved);
    if (!focused) { // the new object with the focus is read in full already
        QAccessibleEvent described(board, QAccessible::DescriptionChanged);
        described.setChild(item);
        QAccessible::updateAccessibility(&described);
    }
}

void garmentFocused(BoardWindow *board, int item)
{
    // The garment is named by its child index; if a tool then asks for it, child() builds its
    // interface on demand.
    QAccessibleEvent event(board, QAccessible::Focus);
    event.setChild(item);
    QAccessible::updateAccessibility(&event);
}

} // namespace dolls
