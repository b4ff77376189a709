#include "app/application.h"
#include "app/language.h"
#include "printing/printermodule.h"
#include "program.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    dolls::setUpApplication();
    dolls::useLanguage(dolls::translationFor(QLocale::system().uiLanguages()));

    dolls::PrintService printing(dolls::systemPrinter());
    dolls::WindowRegistry registry([&printing](dolls::WindowId id) { return dolls::buildProgramWindow(id, printing); });
    registry.show(dolls::WindowId::Frmstart);
    return QApplication::exec();
}
