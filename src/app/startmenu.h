#pragma once

#include "geometry.h"
#include "programwindow.h"

#include <QSize>
#include <span>

namespace dolls {

// A picture button of the start menu: its rectangle on the menu and its picture, with the
// picture's own size (it is stretched to the rectangle).
struct MenuButtonSpec {
    const char *name;
    TwipRect rect;
    const char *picture;
    QSize natural;
};

std::span<const MenuButtonSpec> menuButtons();

// The start menu: its background picture with ten picture buttons on it.
class StartMenu : public ProgramWindow
{
    Q_OBJECT
public:
    StartMenu();
};

} // namespace dolls
