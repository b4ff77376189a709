// The program's own start-up, as main() does it. With "--all", once the menu is painted
// every other window is visited in turn from the menu before the memory is read; with
// "--board N", board N is opened and the memory read before and after.

#include "firstpaint.h"

#include "app/application.h"
#include "app/content.h"
#include "app/language.h"
#include "app/programwindow.h"
#include "app/screenfit.h"
#include "program.h"

#include <QApplication>
#include <QLocale>
#include <algorithm>
#include <cstdlib>
#include <cstring>

int main(int argc, char *argv[])
{
    const auto contentRead = dolls::readContentAhead();
    QApplication app(argc, argv);
    const bool all = argc > 1 && std::strcmp(argv[1], "--all") == 0;
    // "--board N": the memory that board N (1 to 4) adds to the menu's
    const bool board = argc > 2 && std::strcmp(argv[1], "--board") == 0;
    const auto boardId = board ? dolls::allWindows[std::clamp(std::atoi(argv[2]), 1, 4)] : dolls::WindowId::Frmbboy;
    dolls::setUpApplication();
    dolls::fitScenesToScreen();
    dolls::useLanguage(dolls::translationFor(QLocale::system().uiLanguages()));
    dolls::Sounds sounds;
    dolls::ProgramWindows registry(dolls::systemPrinter, dolls::printWaitLimit, &sounds);
    registry.show(dolls::WindowId::Frmstart);
    FirstPaint probe(registry.window(dolls::WindowId::Frmstart), [&] {
        if (board) {
            // What the brown boy board adds once it is open: its memory beyond the menu's.
            std::printf("shell %ld\n", residentKiB());
            registry.hide(dolls::WindowId::Frmstart);
            registry.show(boardId);
            registry.window(boardId)->repaint();
            QCoreApplication::processEvents();
            std::printf("board %ld\n", residentKiB());
        }
        if (!all)
            return;
        // Visit every window from the menu and come back, as a child would.
        for (dolls::WindowId id : dolls::allWindows) {
            if (id == dolls::WindowId::Frmstart)
                continue;
            registry.hide(dolls::WindowId::Frmstart);
            registry.show(id);
            QCoreApplication::processEvents();
            registry.window(id)->repaint();
            registry.hide(id);
            registry.show(dolls::WindowId::Frmstart);
            QCoreApplication::processEvents();
        }
    });
    return QApplication::exec();
}
