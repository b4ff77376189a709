#include "sheetwindow.h"

#include "app/application.h"

#include <QAbstractButton>
#include <QPainter>
#include <QMessageBox>

namespace dolls {

const char *const noPrinterMessage = "No printer present make sure printer is online and try again";

namespace {

using W = WindowId;

constexpr FontSpec printFont = newZuricaBold(11.25);
constexpr FontSpec backFont = newZuricaBold(12);

const SheetDefinition sheets[] = {
    {W::Frmdoll,
     {"Imgdoll", {180, 630, 9570, 7215}, ":/pictures/sheet-dolls.jpg", ":/pictures/sheets/dolls.svg"},
     {{"Cmdprint", "PRINT YOUR DOLLS", {3420, 0, 1995, 555}, pureRed, printFont, 1},
      {"Cmdback", "BACK TO MENU", {1530, 0, 1725, 555}, pureGreen, backFont, 0}},
     true},
    {W::Frmbyscloth,
     {"Imgbclof", {90, 90, 10740, 7485}, ":/pictures/sheet-boys-clothes.jpg", ":/pictures/sheets/boys-clothes.svg"},
     {{"Cmdback", "BACK TO MENU", {360, 7650, 1725, 555}, pureGreen, backFont, 1},
      {"Cmdprint", "PRINT ", {2340, 7650, 1995, 555}, pureRed, printFont, 0}},
     true},
    {W::Frmglscloth,
     {"Imgglclof", {180, 0, 11640, 7845}, ":/pictures/sheet-girls-clothes.jpg", ":/pictures/sheets/girls-clothes.svg"},
     {{"Cmdback", "BACK TO MENU", {90, 8010, 1725, 555}, pureGreen, backFont, 1},
      {"Cmdprint", "PRINT ", {1890, 8010, 1995, 555}, pureRed, printFont, 0}},
     false},
    {W::Frmmore,
     {"Imgmore", {90, 90, 11715, 7755}, ":/pictures/sheet-more-clothes.jpg", ":/pictures/sheets/more-clothes.svg"},
     {{"Cmdprint", "PRINT ", {1890, 7830, 1995, 555}, pureRed, printFont, 1},
      {"Cmdback", "BACK TO MENU", {90, 7830, 1725, 555}, pureGreen, backFont, 0}},
     false},
};

} // namespace

const SheetDefinition &sheetDefinition(WindowId id)
{
    for (const SheetDefinition &sheet : sheets) {
        if (sheet.window == id)
            return sheet;
    }
    Q_UNREACHABLE();
}

SheetWindow::SheetWindow(const SheetDefinition &sheet)
    : ProgramWindow(windowDefinition(sheet.window)), sheet_(sheet)
{
    QImage image(QString::fromLatin1(sheet.picture.picture));
    image.convertTo(QImage::Format_RGB32); // as the screen and the printer both draw it fastest
    picture_ = PrintPicture::fromImage(image);
    picture_.vector = QString::fromLatin1(sheet.picture.vector);

    auto *control = new SheetPicture(QString::fromLatin1(sheet.picture.name), image, this);
    control->setGeometry(sheet.picture.rect.toPixels());

    addCommandButtons(this, sheet.buttons);
    auto *print = findChild<QAbstractButton *>(QStringLiteral("Cmdprint"));
    connect(print, &QAbstractButton::clicked, this, &SheetWindow::Cmdprint_Click);
}

SheetPicture::SheetPicture(const QString &name, const QImage &drawing, QWidget *parent)
    : QWidget(parent), drawing_(drawing)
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
    Printer &printer = defaultPrinter();
    try {
        PrintPictureToFitPage(printer, picture_);
        printer.endDocument();
    } catch (const std::exception &failure) {
        qWarning("printing failed: %s", failure.what());
        // Whatever the failed press left in the printer goes, so the next press prints
        // exactly its own page.
        printer.cancelDocument();
        showNoPrinterMessage();
    }
}

void SheetWindow::showNoPrinterMessage()
{
    QMessageBox box(sheet_.informationIcon ? QMessageBox::Information : QMessageBox::NoIcon,
                    QString::fromLatin1(programName), QString::fromLatin1(noPrinterMessage), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("noPrinterMessage"));
    box.exec();
}

} // namespace dolls
