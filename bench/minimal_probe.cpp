// The yardstick: the least a Qt Widgets program does to show one 800 x 600 JPEG.

#include "firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label;
    label.setPixmap(QPixmap(QStringLiteral(":/pictures/menu-background.jpg")));
    FirstPaint probe(&label);
    label.showMaximized();
    return QApplication::exec();
}
