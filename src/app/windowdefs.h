#pragma once

#include "geometry.h"
#include "windowid.h"

#include <QColor>

namespace dolls {

// A window's background colour: the platform's button-face colour (the default window
// colour), a system colour by its index, or a fixed colour.
struct ColourSpec {
    enum class Kind { ButtonFace, System, Fixed };
    Kind kind = Kind::ButtonFace;
    QRgb rgb = 0;        // Kind::Fixed
    int systemIndex = 0; // Kind::System

    QColor resolve() const;
};

constexpr ColourSpec buttonFace() { return {ColourSpec::Kind::ButtonFace, 0, 0}; }
constexpr ColourSpec systemColour(int index) { return {ColourSpec::Kind::System, 0, index}; }
constexpr ColourSpec fixedColour(int r, int g, int b)
{
    return {ColourSpec::Kind::Fixed, 0xff000000u | (QRgb(r) << 16) | (QRgb(g) << 8) | QRgb(b), 0};
}

// The colour of a platform system colour index where the platform has one, otherwise a
// fixed stand-in (11 is the border of an inactive window).
QColor platformSystemColour(int index);

// Where a window stands when it is not maximised.
enum class Placement { CentreScreen, Stored, SystemDefault };

// The window-level properties of one window.
struct WindowDefinition {
    WindowId window;
    const char *name;        // the window's identifier, also its object name
    const char *caption;     // the title, exactly
    ColourSpec background;
    const char *picture;     // resource path of the background picture, or nullptr
    TwipRect storedClient;   // client rectangle of the restored window, in twips
    Placement placement;
    bool maximised;          // state when first shown
    bool minMaxBoxes;        // minimise and maximise boxes in the title bar
    bool sharedIcon;         // shows the program's icon in its title bar (the printable sheets show none)
};

const WindowDefinition &windowDefinition(WindowId id);

inline constexpr const char *sharedIconPath = ":/pictures/icon.ico";

} // namespace dolls
