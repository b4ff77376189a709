#include "application.h"
#include "windowregistry.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    dolls::setUpApplication();

    dolls::WindowRegistry registry;
    registry.show(dolls::WindowId::Frmstart);
    return QApplication::exec();
}
