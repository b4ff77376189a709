#include "startmenu.h"

#include "controls.h"
#include "language.h"

#include <QCoreApplication>

namespace dolls {

namespace {

constexpr MenuButtonSpec buttons[] = {
    {"bboybutton", {2700, 900, 960, 1590}, ":/pictures/button-brown-boy.jpg", {64, 118},
     QT_TRANSLATE_NOOP("Accessibility", "Brown boy")},
    {"boypbutton", {4050, 900, 960, 1590}, ":/pictures/button-pink-boy.jpg", {58, 115},
     QT_TRANSLATE_NOOP("Accessibility", "Pink boy")},
    {"bgirlbutton", {6840, 900, 885, 1590}, ":/pictures/button-brown-girl.jpg", {51, 111},
     QT_TRANSLATE_NOOP("Accessibility", "Brown girl")},
    {"pgirlbutton", {7920, 900, 915, 1590}, ":/pictures/button-pink-girl.jpg", {55, 110},
     QT_TRANSLATE_NOOP("Accessibility", "Pink girl")},
    {"boytogbut", {1890, 3060, 2370, 1680}, ":/pictures/button-boys-clothes.jpg", {183, 148},
     QT_TRANSLATE_NOOP("Accessibility", "Print a page of boys' clothes")},
    {"gtogbut", {5040, 3060, 2370, 1680}, ":/pictures/button-girls-clothes.jpg", {200, 145},
     QT_TRANSLATE_NOOP("Accessibility", "Print a page of girls' clothes")},
    {"dollyprint", {8010, 3060, 2370, 1680}, ":/pictures/button-all-dolls.jpg", {211, 148},
     QT_TRANSLATE_NOOP("Accessibility", "Print all the dolls")},
    {"mtogbut", {1800, 5580, 2265, 1455}, ":/pictures/button-more-clothes.jpg", {163, 114},
     QT_TRANSLATE_NOOP("Accessibility", "Print some more clothes")},
    {"Image1", {5310, 6030, 1905, 1005}, ":/pictures/button-help.jpg", {72, 36},
     QT_TRANSLATE_NOOP("Accessibility", "Help")},
    {"EXITBUT", {8190, 5670, 2220, 1995}, ":/pictures/button-goodbye.jpg", {100, 102},
     QT_TRANSLATE_NOOP("Accessibility", "Goodbye")},
};

// The buttons' pictures, made ready to draw on a thread of their own while the window
// reads its background on this one: with a second core the menu is up a few
// milliseconds sooner. Each is stretched to its button here, once, and not at each paint.
std::future<std::vector<QImage>> prepareButtonPictures()
{
    struct Job {
        QString path;
        QSize size;
    };
    std::vector<Job> jobs;
    for (const MenuButtonSpec &row : buttons)
        jobs.push_back({localPicture(row.picture), row.rect.toPixels().size()});
    // Where no thread can be started the pictures are made when asked for, on this one.
    return std::async(std::launch::async | std::launch::deferred, [jobs = std::move(jobs), ratio = pictureRatio()] {
        std::vector<QImage> pictures;
        pictures.reserve(jobs.size());
        for (const Job &job : jobs)
            pictures.push_back(stretchedPicture(job.path, job.size, ratio));
        return pictures;
    });
}

} // namespace

std::span<const MenuButtonSpec> menuButtons()
{
    return buttons;
}

StartMenu::StartMenu() : StartMenu(prepareButtonPictures()) {}

StartMenu::StartMenu(std::future<std::vector<QImage>> pictures) : ProgramWindow(windowDefinition(WindowId::Frmstart))
{
    setCursor(Qt::ArrowCursor);
    std::vector<QImage> ready = pictures.get();
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        auto *button = new PictureButton(QString::fromLatin1(buttons[i].name), QPixmap::fromImage(std::move(ready[i])), this);
        button->setGeometry(buttons[i].rect.toPixels());
        button->setAccessibleName(QCoreApplication::translate("Accessibility", buttons[i].accessibleName));
    }
}

} // namespace dolls
