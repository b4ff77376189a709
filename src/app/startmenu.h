#pragma once

#include "geometry.h"
#include "programwindow.h"

#include <QImage>
#include <QSize>
#include <future>
#include <span>
#include <vector>

namespace dolls {

// A picture button of the start menu: its rectangle on the menu and its picture, with the
// picture's own size (it is stretched to the rectangle), and what assistive tools call it:
// what it opens ("Brown boy", "Help").
struct MenuButtonSpec {
    const char *name;
    TwipRect rect;
    const char *picture;
    QSize natural;
    const char *accessibleName; // context "Accessibility"
};

std::span<const MenuButtonSpec> menuButtons();

// The start menu: its background picture with ten picture buttons on it.
class StartMenu : public ProgramWindow
{
    Q_OBJECT
public:
    StartMenu();

private:
    // Builds the menu once `pictures` (the buttons' pictures, in table order) are ready.
    explicit StartMenu(std::future<std::vector<QImage>> pictures);
};

} // namespace dolls
