/*
 * Starts the program: sets up the application, installs the translation matching the system's
 * preferred languages, then opens the start menu.
 */
#include "application.h"
#include "language.h"
#include "windowregistry.h"

#include <QApplication>
#include <QLocale>

// The registry lives on this stack frame, so the windows it keeps last until exec() returns.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    dolls::setUpApplication();
    dolls::useLanguage(dolls::translationFor(QLocale::system().uiLanguages()));

    dolls::WindowRegistry registry;
    registry.show(dolls::WindowId::Frmstart);
    return QApplication::exec();
}
