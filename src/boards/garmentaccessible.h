#pragma once

// The garments of a board as assistive tools see them: each one a button named after what
// it shows, saying whether it is on the doll, with the two actions "Put on" and "Take off".
// A garment's object is made only when a tool first asks for it.

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QStringList>
#include <vector>

namespace dolls {

class BoardWindow;
class Wardrobe;
struct GarmentRow;

// A garment's name as it is read and spoken: its description in the program's language,
// hyphens as blanks. A screen reader says "T shirt", where it would say "T dash shirt".
QString garmentName(const GarmentRow &garment);

// The names of a board's garments, in definition order, with a number after a name that
// several items share, so that no two are alike.
QStringList garmentNames(const Wardrobe &wardrobe);

// What an assistive tool reads as a garment's state.
inline constexpr const char *wornText = QT_TRANSLATE_NOOP("Accessibility", "on the doll");
inline constexpr const char *inWardrobeText = QT_TRANSLATE_NOOP("Accessibility", "in the wardrobe");

// The names of a garment's two actions.
inline constexpr const char *putOnAction = QT_TRANSLATE_NOOP("Accessibility", "Put on");
inline constexpr const char *takeOffAction = QT_TRANSLATE_NOOP("Accessibility", "Take off");

// Makes a board's accessible object (see installAccessibleFactories()).
QAccessibleInterface *boardAccessibleFactory(const QString &key, QObject *object);

// Makes the board known to assistive tools as a window holding its garments. Called once
// the board is built.
void attachGarmentAccessibility(BoardWindow *board);

// Tells assistive tools that a garment moved, where one has asked for it: its new place
// and its new state; a screen reader says the garment and its state where it has the focus.
void garmentMoved(BoardWindow *board, int item);

// Tells assistive tools that the keyboard focus is on a garment.
void garmentFocused(BoardWindow *board, int item);

// What the doll wears, in words: "Brown boy, wearing red T shirt and dark blue jeans".
QString dressDescription(const BoardWindow *board);

// A board window with its garments as children, the top-most first, then its button.
class BoardAccessible : public QAccessibleWidget
{
public:
    explicit BoardAccessible(BoardWindow *board);
    ~BoardAccessible() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;

    // The garment's interface if a tool has asked for it already, else nullptr.
    QAccessibleInterface *existingGarment(int item) const;

    // Drops the garment's interface, so that the next request makes a new one.
    void renewGarment(int item);

private:
    BoardWindow *board() const;
    QAccessibleInterface *backButton() const;

    mutable QStringList names_; // made with the first garment asked for
    mutable std::vector<unsigned> ids_; // registered garment interfaces, 0 where none yet
};

} // namespace dolls
