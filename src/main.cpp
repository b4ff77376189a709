#include "app/application.h"
#include "app/content.h"
#include "app/language.h"
#include "app/screenfit.h"
#include "program.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    const auto contentRead = dolls::readContentAhead();
    QApplication app(argc, argv);
    dolls::setUpApplication();
    dolls::fitScenesToScreen();
    dolls::useLanguage(dolls::translationFor(QLocale::system().uiLanguages()));

    // Made before the windows, so that it goes after them: GOODBYE is heard to its end
    // once its window has gone.
    dolls::Sounds sounds;
    dolls::ProgramWindows windows(dolls::systemPrinter, dolls::printWaitLimit, &sounds);
    windows.show(dolls::WindowId::Frmstart);
    return windows.exec();
}
