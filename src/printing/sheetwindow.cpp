#include "sheetwindow.h"

#include "app/application.h"
#include "app/language.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <array>

namespace dolls {

const char *const noPrinterMessage =
    QT_TRANSLATE_NOOP("Printing", "No printer present make sure printer is online and try again");

SheetWindow::SheetWindow(const SheetDefinition &sheet, PrintService &printing)
    : ProgramWindow(windowDefinition(sheet.window)), sheet_(sheet), printing_(printing)
{
    const QString path = localPicture(sheet.picture.picture);
    picture_ = {path, localPicture(sheet.picture.vector)}; // the printer reads them when it prints
    // The drawing stretched to its control once, in the screen's own pixels (from its 2x
    // pixels on a denser screen): nothing is scaled at each paint.
    auto *control = new QLabel(this);
    control->setObjectName(sheet.picture.name);
    control->setGeometry(sheet.picture.rect);
    control->setAttribute(Qt::WA_OpaquePaintEvent);
    QImage shown = stretchedPicture(path, sheet.picture.rect.size());
    // As the widget has it (in steps of 1/65536): for any other ratio a label draws a copy.
    shown.setDevicePixelRatio(control->devicePixelRatio());
    control->setPixmap(QPixmap::fromImage(std::move(shown)));
    const QString description = QCoreApplication::translate("Sheets", sheet.picture.description.constData());
    control->setAccessibleName(description);
    // A screen reader says the window's description as the window opens: what it would print.
    setAccessibleDescription(description);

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
    auto *box = new QMessageBox(sheet_.informationIcon ? QMessageBox::Information : QMessageBox::NoIcon,
                                QCoreApplication::translate("Windows", programName),
                                QCoreApplication::translate("Printing", noPrinterMessage), QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("noPrinterMessage"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
}

} // namespace dolls
