#include "sheetwindow.h"

#include "app/accessibility.h"
#include "app/application.h"
#include "app/language.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPainter>
#include <QMessageBox>
#include <QPushButton>

namespace dolls {

const char *const noPrinterMessage =
    QT_TRANSLATE_NOOP("Printing", "No printer present make sure printer is online and try again");

QAccessibleInterface *sheetPictureAccessibleFactory(const QString &key, QObject *object)
{
    if (key != QLatin1String(SheetPicture::staticMetaObject.className()))
        return nullptr;
    auto *picture = static_cast<SheetPicture *>(object);
    return new PictureAccessible(picture, picture->description());
}

SheetWindow::SheetWindow(const SheetDefinition &sheet, PrintService &printing)
    : ProgramWindow(windowDefinition(sheet.window)), sheet_(sheet), printing_(printing)
{
    const QString path = localPicture(sheet.picture.picture);
    QImage image(path);
    image.convertTo(QImage::Format_RGB32); // as the screen and the printer both draw it fastest
    picture_ = PrintPicture::fromImage(image);
    picture_.vector = localPicture(sheet.picture.vector);
    // The printer gets the drawing as it is. A denser screen gets it from its 2x pixels,
    // reduced once to the control's own device pixels: less to keep, nothing to scale
    // at each paint.
    const QImage shown = pictureRatio() > 1.0
        ? stretchedPicture(path, sheet.picture.rect.size()).convertToFormat(QImage::Format_RGB32)
        : image;

    auto *control = new SheetPicture(sheet.picture.name, shown,
                                     QCoreApplication::translate("Sheets", sheet.picture.description.constData()), this);
    control->setGeometry(sheet.picture.rect);
    dropEarlyAccessible(control, [](const QAccessibleInterface *iface) {
        return dynamic_cast<const PictureAccessible *>(iface) != nullptr;
    });

    const std::vector<QPushButton *> buttons = addCommandButtons(this, sheet.buttons);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (sheet.buttons[i].name == QLatin1String("Cmdback"))
            back_ = buttons[i];
    }
    auto *print = findChild<QAbstractButton *>(QStringLiteral("Cmdprint"));
    connect(print, &QAbstractButton::clicked, this, &SheetWindow::Cmdprint_Click);
}

SheetPicture::SheetPicture(const QString &name, const QImage &drawing, const QString &description, QWidget *parent)
    : QWidget(parent), drawing_(drawing), description_(description)
{
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SheetPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), drawing_);
}

void SheetWindow::Cmdprint_Click()
{
    if (pressPending_)
        return;
    pressPending_ = true;
    const bool printed = printing_.print(picture_);
    pressPending_ = false;
    if (!printed)
        showNoPrinterMessage();
}

void SheetWindow::showNoPrinterMessage()
{
    QMessageBox box(sheet_.informationIcon ? QMessageBox::Information : QMessageBox::NoIcon,
                    QCoreApplication::translate("Windows", programName),
                    QCoreApplication::translate("Printing", noPrinterMessage), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("noPrinterMessage"));
    box.exec();
}

} // namespace dolls
