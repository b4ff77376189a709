#pragma once

#include "programwindow.h"

#include <QImage>
#include <QSize>
#include <future>
#include <vector>

namespace dolls {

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
