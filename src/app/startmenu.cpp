#include "startmenu.h"

#include "controls.h"
#include "language.h"

namespace dolls {

namespace {

constexpr MenuButtonSpec buttons[] = {
    {"bboybutton", {2700, 900, 960, 1590}, ":/pictures/button-brown-boy.jpg", {64, 118}},
    {"boypbutton", {4050, 900, 960, 1590}, ":/pictures/button-pink-boy.jpg", {58, 115}},
    {"bgirlbutton", {6840, 900, 885, 1590}, ":/pictures/button-brown-girl.jpg", {51, 111}},
    {"pgirlbutton", {7920, 900, 915, 1590}, ":/pictures/button-pink-girl.jpg", {55, 110}},
    {"boytogbut", {1890, 3060, 2370, 1680}, ":/pictures/button-boys-clothes.jpg", {183, 148}},
    {"gtogbut", {5040, 3060, 2370, 1680}, ":/pictures/button-girls-clothes.jpg", {200, 145}},
    {"dollyprint", {8010, 3060, 2370, 1680}, ":/pictures/button-all-dolls.jpg", {211, 148}},
    {"mtogbut", {1800, 5580, 2265, 1455}, ":/pictures/button-more-clothes.jpg", {163, 114}},
    {"Image1", {5310, 6030, 1905, 1005}, ":/pictures/button-help.jpg", {72, 36}},
    {"EXITBUT", {8190, 5670, 2220, 1995}, ":/pictures/button-goodbye.jpg", {100, 102}},
};

} // namespace

std::span<const MenuButtonSpec> menuButtons()
{
    return buttons;
}

StartMenu::StartMenu() : ProgramWindow(windowDefinition(WindowId::Frmstart))
{
    setCursor(Qt::ArrowCursor);
    for (const MenuButtonSpec &row : buttons) {
        auto *button = new PictureButton(QString::fromLatin1(row.name),
                                         QPixmap::fromImage(densePicture(localPicture(row.picture))), this);
        button->setGeometry(row.rect.toPixels());
    }
}

} // namespace dolls
