#include "program.h"

#include "app/helpwindow.h"
#include "app/startmenu.h"
#include "boards/boardwindow.h"
#include "printing/sheetwindow.h"

#include <QCoreApplication>
#include <QShortcut>

namespace dolls {

std::unique_ptr<ProgramWindow> buildProgramWindow(WindowId id, PrintService &printing)
{
    switch (id) {
    case WindowId::Frmstart:
        return std::make_unique<StartMenu>();
    case WindowId::Frmbboy:
    case WindowId::Frmpinkboy:
    case WindowId::Frmbgirl:
    case WindowId::Frmpgirl:
        return std::make_unique<BoardWindow>(boardDefinition(id));
    case WindowId::Frmdoll:
    case WindowId::Frmbyscloth:
    case WindowId::Frmglscloth:
    case WindowId::Frmmore:
        return std::make_unique<SheetWindow>(sheetDefinition(id), printing);
    case WindowId::Frmhelpdoll:
        return std::make_unique<HelpWindow>();
    }
    Q_UNREACHABLE();
}

ProgramWindows::ProgramWindows(PrinterSource source, std::chrono::milliseconds limit)
    : WindowRegistry([this](WindowId id) { return buildProgramWindow(id, *printing_); }),
      printing_(std::make_unique<PrintService>(std::move(source), limit))
{
}

void attachSounds(WindowRegistry &windows, Sounds &sounds)
{
    QObject::connect(&windows, &WindowRegistry::windowBuilt, &sounds, [&windows, &sounds](WindowId id) {
        ProgramWindow *window = windows.window(id);
        auto *mute = new QShortcut(QKeySequence(Qt::Key_M), window);
        QObject::connect(mute, &QShortcut::activated, &sounds, &Sounds::toggleMute);

        if (id == WindowId::Frmstart) {
            for (auto *button : window->findChildren<PictureButton *>()) {
                const Cue cue = button->objectName() == QLatin1String("EXITBUT") ? Cue::Goodbye : Cue::MenuButton;
                QObject::connect(button, &QAbstractButton::pressed, &sounds, [&sounds, cue] { sounds.play(cue); });
            }
        } else if (auto *board = qobject_cast<BoardWindow *>(window)) {
            QObject::connect(board, &BoardWindow::garmentChanged, &sounds, [board, &sounds](int item) {
                const Wardrobe &wardrobe = board->wardrobe();
                if (!wardrobe.isWorn(item)) {
                    sounds.play(Cue::TakeOff);
                    return;
                }
                sounds.play(Cue::PutOn);
                sounds.say(QCoreApplication::translate("Garments", wardrobe.garment(item).description));
            });
        } else if (auto *sheet = qobject_cast<SheetWindow *>(window)) {
            QObject::connect(sheet, &SheetWindow::printAccepted, &sounds, [&sounds] { sounds.play(Cue::PrintAccepted); });
            QObject::connect(sheet, &SheetWindow::printRefused, &sounds, [&sounds] { sounds.play(Cue::PrinterMessage); });
        }
    });
}

} // namespace dolls
