#include "windowdefs.h"

#include <QGuiApplication>
#include <QPalette>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace dolls {

namespace {

using W = WindowId;
using P = Placement;

// One row per window, in WindowId order.
constexpr WindowDefinition definitions[windowCount] = {
    {W::Frmstart, "Frmstart", "Dressing up dolls", buttonFace(), ":/pictures/menu-background.jpg",
     {0, -840, 11880, 9000}, P::CentreScreen, true, false, true},
    {W::Frmbboy, "Frmbboy", "BROWN BOY", buttonFace(), ":/pictures/board-brown-boy.jpg",
     {0, -165, 11910, 8625}, P::Stored, true, false, true},
    {W::Frmpinkboy, "Frmpinkboy", "PINK BOY", systemColour(11), ":/pictures/board-pink-boy.jpg",
     {0, -165, 11880, 8595}, P::Stored, true, false, true},
    {W::Frmbgirl, "Frmbgirl", "BROWN GIRL", fixedColour(0, 255, 0), ":/pictures/board-brown-girl.jpg",
     {0, -165, 12000, 9000}, P::Stored, true, false, true},
    {W::Frmpgirl, "Frmpgirl", "PINK GIRL", fixedColour(255, 192, 128), ":/pictures/board-pink-girl.jpg",
     {0, -165, 11880, 8595}, P::Stored, true, false, true},
    {W::Frmdoll, "Frmdoll", "print all the dolls", fixedColour(192, 192, 255), nullptr,
     {0, 0, 11565, 7995}, P::Stored, true, false, false},
    {W::Frmbyscloth, "Frmbyscloth", "boys clothes to print", fixedColour(0, 0, 255), nullptr,
     {0, 0, 11610, 8625}, P::Stored, true, false, false},
    {W::Frmglscloth, "Frmglscloth", "girls clothes to print", fixedColour(255, 255, 0), nullptr,
     {0, -495, 11880, 8595}, P::Stored, true, true, false},
    {W::Frmmore, "Frmmore", "more clothes to print", fixedColour(255, 0, 255), nullptr,
     {0, -165, 11880, 8595}, P::Stored, true, true, false},
    {W::Frmhelpdoll, "Frmhelpdoll", "What to do with your dolls", fixedColour(255, 255, 255), nullptr,
     {60, 345, 11880, 6420}, P::SystemDefault, false, true, true},
};

constexpr bool rowsInOrder()
{
    for (int i = 0; i < windowCount; ++i) {
        if (indexOf(definitions[i].id) != i)
            return false;
    }
    return true;
}
static_assert(rowsInOrder(), "window definitions must be listed in WindowId order");

} // namespace

const WindowDefinition &windowDefinition(WindowId id)
{
    return definitions[indexOf(id)];
}

QColor platformSystemColour(int index)
{
#ifdef Q_OS_WIN
    const COLORREF colour = GetSysColor(index);
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
#else
    // No such palette entry elsewhere: the classic light grey of an inactive border.
    Q_UNUSED(index);
    return QColor(212, 208, 200);
#endif
}

QColor ColourSpec::resolve() const
{
    switch (kind) {
    case Kind::ButtonFace:
        return QGuiApplication::palette().color(QPalette::Button);
    case Kind::System:
        return platformSystemColour(systemIndex);
    case Kind::Fixed:
        break;
    }
    return QColor::fromRgb(rgb);
}

} // namespace dolls
