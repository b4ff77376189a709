#include "sheetwindow.h"

#include "app/accessibility.h"
#include "app/application.h"
#include "app/language.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPainter>
#include <QMessageBox>

namespace dolls {

const char *const noPrinterMessage =
    QT_TRANSLATE_NOOP("Printing", "No printer present make sure printer is online and try again");

namespace {

using W = WindowId;

constexpr FontSpec printFont = newZuricaBold(11.25);
constexpr FontSpec backFont = newZuricaBold(12);

const SheetDefinition sheets[] = {
    {W::Frmdoll,
     {"Imgdoll", {180, 630, 9570, 7215}, ":/pictures/sheet-dolls.jpg", ":/pictures/sheets/dolls.svg",
      QT_TRANSLATE_NOOP("Sheets", "The four dolls on their stands, to print and cut out")},
     {{"Cmdprint", QT_TRANSLATE_NOOP("Buttons", "PRINT YOUR DOLLS"), {3420, 0, 1995, 555}, pureRed, printFont, 1},
      {"Cmdback", QT_TRANSLATE_NOOP("Buttons", "BACK TO MENU"), {1530, 0, 1725, 555}, pureGreen, backFont, 0}},
     true},
    {W::Frmbyscloth,
     {"Imgbclof", {90, 90, 10740, 7485}, ":/pictures/sheet-boys-clothes.jpg", ":/pictures/sheets/boys-clothes.svg",
      QT_TRANSLATE_NOOP("Sheets", "Boys' clothes with fold tabs, to print and cut out")},
     {{"Cmdback", QT_TRANSLATE_NOOP("Buttons", "BACK TO MENU"), {360, 7650, 1725, 555}, pureGreen, backFont, 1},
      {"Cmdprint", QT_TRANSLATE_NOOP("Buttons", "PRINT "), {2340, 7650, 1995, 555}, pureRed, printFont, 0}},
     true},
    {W::Frmglscloth,
     {"Imgglclof", {180, 0, 11640, 7845}, ":/pictures/sheet-girls-clothes.jpg", ":/pictures/sheets/girls-clothes.svg",
      QT_TRANSLATE_NOOP("Sheets", "Girls' clothes with fold tabs, to print and cut out")},
     {{"Cmdback", QT_TRANSLATE_NOOP("Buttons", "BACK TO MENU"), {90, 8010, 1725, 555}, pureGreen, backFont, 1},
      {"Cmdprint", QT_TRANSLATE_NOOP("Buttons", "PRINT "), {1890, 8010, 1995, 555}, pureRed, printFont, 0}},
     false},
    {W::Frmmore,
     {"Imgmore", {90, 90, 11715, 7755}, ":/pictures/sheet-more-clothes.jpg", ":/pictures/sheets/more-clothes.svg",
      QT_TRANSLATE_NOOP("Sheets", "More clothes for boys and girls with fold tabs, to print and cut out")},
     {{"Cmdprint", QT_TRANSLATE_NOOP("Buttons", "PRINT "), {1890, 7830, 1995, 555}, pureRed, printFont, 1},
      {"Cmdback", QT_TRANSLATE_NOOP("Buttons", "BACK TO MENU"), {90, 7830, 1725, 555}, pureGreen, backFont, 0}},
     false},
};

QAccessibleInterface *sheetPictureFactory(const QString &key, QObject *object)
{
    if (key != QLatin1String(SheetPicture::staticMetaObject.className()))
        return nullptr;
    auto *picture = static_cast<SheetPicture *>(object);
    return new PictureAccessible(picture, picture->description());
}

} // namespace

const SheetDefinition &sheetDefinition(WindowId id)
{
    return rowOf(sheets, id);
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
        ? stretchedPicture(path, sheet.picture.rect.toPixels().size()).convertToFormat(QImage::Format_RGB32)
        : image;

    auto *control = new SheetPicture(QString::fromLatin1(sheet.picture.name), shown,
                                     QCoreApplication::translate("Sheets", sheet.picture.description), this);
    control->setGeometry(sheet.picture.rect.toPixels());
    installAccessibility(sheetPictureFactory);
    dropEarlyAccessible(control, [](const QAccessibleInterface *iface) {
        return dynamic_cast<const PictureAccessible *>(iface) != nullptr;
    });

    addCommandButtons(this, sheet.buttons);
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
    if (printed) {
        emit printAccepted();
    } else {
        emit printRefused();
        showNoPrinterMessage();
    }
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
