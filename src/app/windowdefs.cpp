/*
 * Keeps one constexpr row per window (id, object name, caption marked for translation, background
 * colour, background picture or none, client rectangle, placement and three flags) and answers
 * lookups by window id. Colours are stored as a kind plus data and resolved only when asked for:
 * the palette's button face, a platform system colour by index, or a fixed RGB value.
 */
#include "windowdefs.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace dolls {

namespace {

using W = WindowId;
using P = Placement;

// One row per window.
constexpr WindowDefinition definitions[windowCount] = {
    {W::Frmstart, "Frmstart", QT_TRANSLATE_NOOP("Windows", "Dressing up dolls"), buttonFace(), ":/pictures/menu-background.jpg",
     {0, -840, 11880, 9000}, P::CentreScreen, true, false, true},
    {W::Frmbboy, "Frmbboy", QT_TRANSLATE_NOOP("Windows", "BROWN BOY"), buttonFace(), ":/pictures/board-brown-boy.jpg",
     {0, -165, 11910, 8625}, P::Stored, true, false, true},
    {W::Frmpinkboy, "Frmpinkboy", QT_TRANSLATE_NOOP("Windows", "PINK BOY"), systemColour(11), ":/pictures/board-pink-boy.jpg",
     {0, -165, 11880, 8595}, P::Stored, true, false, true},
    {W::Frmbgirl, "Frmbgirl", QT_TRANSLATE_NOOP("Windows", "BROWN GIRL"), fixedColour(0, 255, 0), ":/pictures/board-brown-girl.jpg",
     {0, -165, 12000, 9000}, P::Stored, true, false, true},
    {W::Frmpgirl, "Frmpgirl", QT_TRANSLATE_NOOP("Windows", "PINK GIRL"), fixedColour(255, 192, 128), ":/pictures/board-pink-girl.jpg",
     {0, -165, 11880, 8595}, P::Stored, true, false, true},
    {W::Frmdoll, "Frmdoll", QT_TRANSLATE_NOOP("Windows", "print all the dolls"), fixedColour(192, 192, 255), nullptr,
     {0, 0, 11565, 7995}, P::Stored, true, false, false},
    {W::Frmbyscloth, "Frmbyscloth", QT_TRANSLATE_NOOP("Windows", "boys clothes to print"), fixedColour(0, 0, 255), nullptr,
     {0, 0, 11610, 8625}, P::Stored, true, false, false},
    {W::Frmglscloth, "Frmglscloth", QT_TRANSLATE_NOOP("Windows", "girls clothes to print"), fixedColour(255, 255, 0), nullptr,
     {0, -495, 11880, 8595}, P::Stored, true, true, false},
    {W::Frmmore, "Frmmore", QT_TRANSLATE_NOOP("Windows", "more clothes to print"), fixedColour(255, 0, 255), nullptr,
     {0, -165, 11880, 8595}, P::Stored, true, true, false},
    {W::Frmhelpdoll, "Frmhelpdoll", QT_TRANSLATE_NOOP("Windows", "What to do with your dolls"), fixedColour(255, 255, 255), nullptr,
     {60, 345, 11880, 6420}, P::SystemDefault, false, true, true},
};

} // namespace

// Returns a reference into the static table; ProgramWindow keeps that reference as definition_,
// which holds because the table outlives every window.
const WindowDefinition &windowDefinition(WindowId id)
{
    return rowOf(definitions, id);
}

QColor platformSystemColour(int index)
{
#ifdef Q_OS_WIN
    // GetSysColor returns a COLORREF, and the Windows macros pick its red, green and blue bytes
    // out for QColor.
    const COLORREF colour = GetSysColor(index);
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
#else
    // No such palette entry elsewhere: the classic light grey of an inactive border.
    Q_UNUSED(index);
    return QColor(212, 208, 200);
#endif
}

// Turns a stored colour description into a QColor at the time of the call.
QColor ColourSpec::resolve() const
{
    switch (kind) {
    case Kind::ButtonFace:
        // Read from the application palette at each call, so it follows the palette in use then
        // rather than at compile time.
        return QGuiApplication::palette().color(QPalette::Button);
    case Kind::System:
        return platformSystemColour(systemIndex);
    case Kind::Fixed:
        // Fixed colours fall through to the shared return below, which also catches any kind value
        // outside the three cases.
        break;
    }
    return QColor::fromRgb(rgb);
}

} // namespace dolls
