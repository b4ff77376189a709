#include "sheetwindow.h"

#include "app/accessibility.h"
#include "app/application.h"
#include "app/language.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPainter>
#include <QMessageBox>
#include <QPushButton>
#include <array>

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
    picture_ = {image, localPicture(sheet.picture.vector)};
    // The printer gets the drawing as it is. A denser screen gets it from its 2x pixels,
    // reduced once to the control's own device pixels: less to keep, nothing to scale
    // at each paint.
    const QImage shown = pictureRatio() > 1.0
        ? stretchedPicture(path, sheet.picture.rect.size()).convertToFormat(QImage::Format_RGB32)
        : image;

    auto *control = new SheetPicture(sheet.picture.name, shown,
                                     QCoreApplication::translate("Sheets", sheet.picture.description.constData()), this);
    control->setGeometry(sheet.picture.rect);
    // A screen reader says the window's description as the window opens: what it would print.
    setAccessibleDescription(control->description());
    dropEarlyAccessible(control, [](const QAccessibleInterface *iface) {
        return dynamic_cast<const PictureAccessible *>(iface) != nullptr;
    });

    const std::array rows{sheet.print, sheet.back};
    const std::vector<QPushButton *> buttons = addCommandButtons(this, rows);
    back_ = buttons[1];
    connect(buttons[0], &QAbstractButton::clicked, this, &SheetWindow::Cmdprint_Click);
    connect(&pending_, &QFutureWatcher<QString>::finished, this, [this] {
        if (giveUp_.isActive() && pending_.isFinished()) // not a page given up on already
            endPress(pending_.future().resultCount() > 0 ? pending_.result() : QStringLiteral("the page was cancelled"));
    });
    giveUp_.setSingleShot(true);
    giveUp_.setTimerType(Qt::PreciseTimer);
    connect(&giveUp_, &QTimer::timeout, this, [this] {
        // Nothing of this press may print from now on (a later press is refused while its
        // page still hangs in the printer).
        pending_.future().cancel();
        endPress(QStringLiteral("the printer did not answer within %1 ms").arg(printing_.limit().count()));
    });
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
    if (giveUp_.isActive())
        return;
    setCursor(Qt::BusyCursor);
    giveUp_.start(printing_.limit());
    pending_.setFuture(printing_.print(picture_));
}

void SheetWindow::endPress(const QString &fault)
{
    giveUp_.stop();
    unsetCursor();
    if (fault.isEmpty()) {
        emit printAccepted();
        return;
    }
    qWarning("printing failed: %s", qPrintable(fault));
    emit printRefused();
    showNoPrinterMessage();
}

void SheetWindow::showNoPrinterMessage()
{
    auto *box = new QMessageBox(sheet_.informationIcon ? QMessageBox::Information : QMessageBox::NoIcon,
                                QCoreApplication::translate("Windows", programName),
                                QCoreApplication::translate("Printing", noPrinterMessage), QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("noPrinterMessage"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
}

} // namespace dolls
