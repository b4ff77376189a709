#include "startmenu.h"

#include "controls.h"
#include "language.h"

#include <QCoreApplication>

namespace dolls {

namespace {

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
    for (const MenuButtonRow &row : menuButtons())
        jobs.push_back({localPicture(row.picture), row.rect.size()});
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

StartMenu::StartMenu() : StartMenu(prepareButtonPictures()) {}

StartMenu::StartMenu(std::future<std::vector<QImage>> pictures) : ProgramWindow(windowDefinition(WindowId::Frmstart))
{
    setCursor(Qt::ArrowCursor);
    std::vector<QImage> ready = pictures.get();
    const std::span<const MenuButtonRow> buttons = menuButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto *button = new PictureButton(buttons[i].name, QPixmap::fromImage(std::move(ready[i])), this);
        button->setGeometry(buttons[i].rect);
        button->setAccessibleName(QCoreApplication::translate("Accessibility", buttons[i].accessibleName.constData()));
    }
}

} // namespace dolls
