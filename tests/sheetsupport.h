#pragma once

// Pressing PRINT on a sheet and answering the message boxes it raises.

#include "printing/sheetwindow.h"
#include "support.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace dolls::testing {

struct MessageSeen {
    QString title, text;
    QMessageBox::Icon icon;
};

// Whether a press of PRINT on the sheet is still waiting for the printer.
inline bool printPending(const QWidget *sheet)
{
    return sheet->testAttribute(Qt::WA_SetCursor) && sheet->cursor().shape() == Qt::BusyCursor;
}

// Answers the message box that is up, if any, with OK, noting what it said.
inline QList<MessageSeen> answerMessages()
{
    QList<MessageSeen> seen;
    while (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
        seen << MessageSeen{box->windowTitle(), box->text(), box->icon()};
        box->button(QMessageBox::Ok)->click();
        QCoreApplication::processEvents();
    }
    return seen;
}

// Presses PRINT, waits (up to `wait` ms) for the press to end, and answers every message box
// that came up with OK, noting what it said.
inline QList<MessageSeen> pressPrint(SheetWindow *sheet, int wait = 20000)
{
    QTest::mouseClick(sheet->findChild<QPushButton *>("Cmdprint"), Qt::LeftButton);
    if (!QTest::qWaitFor([sheet] { return !printPending(sheet); }, wait))
        QTest::qFail("PRINT was still waiting for the printer", __FILE__, __LINE__);
    return answerMessages();
}

} // namespace dolls::testing
