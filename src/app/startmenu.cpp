#include "startmenu.h"

#include "accessibility.h"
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
    std::vector<PictureButton *> made;
    std::vector<QRect> rects;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto *button = new PictureButton(buttons[i].name, QPixmap::fromImage(std::move(ready[i])), this);
        button->setGeometry(buttons[i].rect);
        button->setAccessibleName(QCoreApplication::translate("Accessibility", buttons[i].accessibleName.constData()));
        made.push_back(button);
        rects.push_back(buttons[i].rect);
    }
    // With an assistive tool the pictures are reached with Tab and the arrows, in reading order.
    std::vector<PictureButton *> ordered;
    for (int i : readingOrder(rects))
        ordered.push_back(made[std::size_t(i)]);
    for (std::size_t i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(ordered[i - 1], ordered[i]);
    followAssistiveTools(this, [ordered](bool listening) {
        for (PictureButton *button : ordered) {
            button->setFocusPolicy(listening ? Qt::TabFocus : Qt::NoFocus);
            if (!listening && button->hasFocus())
                button->clearFocus();
        }
    });
}

} // namespace dolls
