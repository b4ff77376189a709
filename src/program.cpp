/*
 * Builds each program window from its id and wires the program's sounds to it. One print service
 * is shared by all sheets, and one store of garment pictures is shared by all boards.
 * ProgramWindows hands a factory to its registry base; every window the factory makes gets the
 * sounds, and the start menu also starts decoding every board's pictures once it has first
 * painted. exec runs the event loop, then gives an abandoned page two seconds to leave the printer
 * before returning.
 */
#include "program.h"

#include "app/accessibility.h"
#include "app/helpwindow.h"
#include "app/startmenu.h"
#include "boards/boardwindow.h"
#include "boards/garmentaccessible.h"
#include "printing/sheetwindow.h"

#include <QApplication>
#include <QShortcut>
#include <QTimer>
#include <functional>
#include <cstdio>
#include <cstdlib>

namespace dolls {

void installAccessibleFactories()
{
    // The static is initialised once, so the factories are installed when the first window is
    // built and never again, however many windows follow.
    static const bool installed = [] {
        QAccessible::installFactory(pictureButtonAccessibleFactory);
        QAccessible::installFactory(boardAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

std::unique_ptr<ProgramWindow> buildProgramWindow(WindowId id, PrintService &printing, GarmentPictures &pictures)
{
    installAccessibleFactories();
    switch (id) {
    case WindowId::Frmstart:
        return std::make_unique<StartMenu>();
    case WindowId::Frmbboy:
    case WindowId::Frmpinkboy:
    case WindowId::Frmbgirl:
    case WindowId::Frmpgirl:
        return std::make_unique<BoardWindow>(boardDefinition(id), pictures);
    case WindowId::Frmdoll:
    case WindowId::Frmbyscloth:
    case WindowId::Frmglscloth:
    case WindowId::Frmmore:
        return std::make_unique<SheetWindow>(sheetDefinition(id), printing);
    case WindowId::Frmhelpdoll:
        return std::make_unique<HelpWindow>();
    }
    // Reached only for a value outside the listed ids, since each listed id returns above.
    Q_UNREACHABLE();
}

namespace {

// Runs `then` once `window` has been painted for the first time, from the event loop.
void afterFirstPaint(QWidget *window, std::function<void()> then)
{
    class Watch : public QObject
    {
    public:
        Watch(std::function<void()> then, QObject *parent) : QObject(parent), then_(std::move(then)) {}
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            // Only the first paint matters. The filter takes itself off and schedules then_ with
            // the window as context, so it runs after this paint is done and is dropped if the
            // window has gone first. It uses deleteLater rather than delete because the filter is
            // still running.
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                QTimer::singleShot(0, watched, then_);
                deleteLater();
            }
            // Returning false lets the paint go through to the window.
            return false;
        }

    private:
        std::function<void()> then_;
    };
    // The window is the watch's parent, so a window destroyed before it paints takes the watch
    // with it.
    window->installEventFilter(new Watch(std::move(then), window));
}

} // namespace

ProgramWindows::ProgramWindows(PrinterSource source, std::chrono::milliseconds limit, Sounds *sounds)
    : WindowRegistry([this, sounds](WindowId id) {
          std::unique_ptr<ProgramWindow> window = buildProgramWindow(id, *printing_, garmentPictures_);
          if (sounds)
              attachSounds(id, window.get(), *sounds);
          // A child takes a moment to choose a doll: time enough to have every board's
          // pictures ready, so that the board is there at once.
          if (id == WindowId::Frmstart)
              afterFirstPaint(window.get(), [this] { garmentPictures_.decodeAhead(content().boards); });
          return window;
      }),
      printing_(std::make_unique<PrintService>(std::move(source), limit))
{
}

int ProgramWindows::exec()
{
    const int code = QApplication::exec();
    // The service's destructor waits for its thread without a limit. So when the thread is still
    // in the printer after two seconds, the program leaves through _Exit, skipping every
    // destructor; stdio is flushed first because _Exit does not flush it.
    if (!printing_->settle(std::chrono::seconds(2))) {
        qWarning("leaving while the printer still holds an abandoned page");
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}

void attachSounds(WindowId id, ProgramWindow *window, Sounds &sounds)
{
    // M toggles mute in every window, whatever its kind.
    auto *mute = new QShortcut(QKeySequence(Qt::Key_M), window);
    QObject::connect(mute, &QShortcut::activated, &sounds, &Sounds::toggleMute);

    if (id == WindowId::Frmstart) {
        for (auto *button : window->findChildren<PictureButton *>()) {
            // Only the button named EXITBUT plays the goodbye cue. Every other start-menu button
            // plays the menu cue, on press rather than on click.
            const Cue cue = button->objectName() == QLatin1String("EXITBUT") ? Cue::Goodbye : Cue::MenuButton;
            QObject::connect(button, &QAbstractButton::pressed, &sounds, [&sounds, cue] { sounds.play(cue); });
        }
    } else if (auto *board = qobject_cast<BoardWindow *>(window)) {
        QObject::connect(board, &BoardWindow::garmentChanged, &sounds, [board, &sounds](int item) {
            const Wardrobe &wardrobe = board->wardrobe();
            // A garment that is not worn after the change has just been taken off. Only a garment
            // that has been put on is named aloud.
            if (!wardrobe.isWorn(item)) {
                sounds.play(Cue::TakeOff);
                return;
            }
            sounds.play(Cue::PutOn);
            sounds.say(garmentName(wardrobe.garment(item))); // the words a screen reader reads
        });
    } else if (auto *sheet = qobject_cast<SheetWindow *>(window)) {
        QObject::connect(sheet, &SheetWindow::printAccepted, &sounds, [&sounds] { sounds.play(Cue::PrintAccepted); });
        QObject::connect(sheet, &SheetWindow::printRefused, &sounds, [&sounds] { sounds.play(Cue::PrinterMessage); });
    }
}

} // namespace dolls
