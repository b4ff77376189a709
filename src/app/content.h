#pragma once

// What the program shows, read from its data file (assets/dolls.json, compiled in as
// :/data/dolls.json): every window, the start menu's buttons, the help window's controls,
// the four boards with their garments and the four printable sheets. Every rectangle is
// [left, top, width, height] in logical pixels. Names are the controls' object names;
// captions and descriptions are the source texts of their translations.

#include "windowid.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <future>
#include <optional>
#include <span>
#include <vector>

namespace dolls {

// Where a window stands when it is not maximised.
enum class Placement { CentreScreen, Stored, SystemDefault };

// The window-level properties of one window.
struct WindowDefinition {
    WindowId window{};
    QString name;          // the window's identifier, also its object name
    QByteArray caption;    // the title, exactly (context "Windows")
    QColor background;     // invalid: the platform's button face
    QString picture;       // resource path of the background picture, or empty
    QRect client;          // client rectangle of the restored window
    Placement placement = Placement::Stored;
    bool maximised = false;   // state when first shown
    bool minMaxBoxes = false; // minimise and maximise boxes in the title bar
    bool sharedIcon = false;  // shows the program's icon in its title bar (the printable sheets show none)

    QColor backgroundColour() const;
};

// A font asked for by name, at a size in pixels.
struct FontStyle {
    QString family;
    int pixels = 0;
    bool bold = false;

    QFont toFont() const;
};

// A command button drawn in the style that shows its background colour.
struct CommandButtonRow {
    QString name;
    QByteArray caption; // context "Buttons"
    QRect rect;
    QColor background;
    FontStyle font;
    int tabIndex = 0;
};

// A picture button of the start menu: its rectangle and its picture, with the picture's
// own size (it is stretched to the rectangle), and what assistive tools call it: what it
// opens ("Brown boy", "Help").
struct MenuButtonRow {
    QString name;
    QRect rect;
    QString picture;
    QSize natural;
    QByteArray accessibleName; // context "Accessibility"
};

// A text label of the help window.
struct LabelRow {
    QString name;
    QRect rect;
    FontStyle font;
};

struct HelpDefinition {
    std::vector<LabelRow> labels;
    std::vector<CommandButtonRow> buttons;
};

// Normal: a click puts the item on and a double click takes it off. Reversed: the other
// way round.
enum class Binding { Normal, Reversed };

struct GarmentRow {
    QString name;           // the item's control name
    QByteArray picture;     // its picture: assets/baked/garments/<picture>.gif
    QSize pictureSize;      // the picture's own size in pixels
    QRect start;            // where it lies when the board is built
    QRect putOn;            // its place on the doll
    QRect takeOff;          // its place in the wardrobe once taken off
    QByteArray description; // what the picture shows, in words: "red T-shirt" (context "Garments")
    Binding binding = Binding::Normal;
};

// A picture control that holds no picture and does nothing: it shows nothing and lets the
// mouse through to whatever lies under it.
struct EmptyPictureRow {
    QString name;
    QRect rect;
};

// One dress-up board: its window, its BACK TO MENU button, its garment items in definition
// order (the top-most first) and any empty picture controls; and for assistive tools the
// doll's name, the same words as the menu button's ("Brown boy"), and what it wears with
// no garment on ("wearing only his briefs"), both in context "Accessibility".
struct BoardDefinition {
    WindowId window{};
    QByteArray doll;
    QByteArray undressed;
    CommandButtonRow back;
    std::vector<GarmentRow> items;
    std::vector<EmptyPictureRow> emptyPictures;
};

// The drawing of a sheet, shown stretched in a picture control.
struct SheetPictureRow {
    QString name;
    QRect rect;
    QString picture;        // resource path
    QString vector;         // resource path of the same drawing as vectors, for the printer
    QByteArray description; // what the drawing shows, for assistive tools (context "Sheets")
};

// One printable sheet window: its drawing, PRINT and its BACK TO MENU button.
struct SheetDefinition {
    WindowId window{};
    SheetPictureRow picture;
    CommandButtonRow print;
    CommandButtonRow back;
    bool informationIcon = false; // on the "no printer" message
};

// Everything the data file holds, checked.
struct Content {
    std::array<WindowDefinition, windowCount> windows;
    std::vector<MenuButtonRow> menuButtons;
    HelpDefinition help;
    std::vector<BoardDefinition> boards; // in the order of boardWindows
    std::vector<SheetDefinition> sheets; // in the order of sheetWindows

    // The content of a data file, or nothing with `error` naming the first fault and where
    // it is ("boards[0].items[3]: missing \"picture\"").
    static std::optional<Content> parse(const QByteArray &json, QString *error);
};

// The program's own content, read from its resource on first use. A fault in it is a fault
// of the build: the program stops with the message.
const Content &content();

// Reads the content on a thread of its own, to have it ready when the first window asks.
// Called before the application object is made, it runs while Qt loads its platform, which
// leaves a second core idle: the menu is up a few milliseconds sooner. Keep the future
// until the program ends.
std::future<void> readContentAhead();

const WindowDefinition &windowDefinition(WindowId id);
std::span<const MenuButtonRow> menuButtons();
const HelpDefinition &helpDefinition();
const BoardDefinition &boardDefinition(WindowId id);
const SheetDefinition &sheetDefinition(WindowId id);

inline constexpr const char *sharedIconPath = ":/pictures/icon.ico";

} // namespace dolls
