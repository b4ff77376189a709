#include "app/application.h"
#include "app/language.h"
#include "app/screenfit.h"
#include "program.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    dolls::setUpApplication();
    dolls::fitScenesToScreen();
    dolls::useLanguage(dolls::translationFor(QLocale::system().uiLanguages()));

    dolls::ProgramWindows windows(dolls::systemPrinter);
    windows.show(dolls::WindowId::Frmstart);
    return windows.exec();
}
