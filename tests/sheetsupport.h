#pragma once

// Pressing PRINT on a sheet and answering the message boxes it raises.

#include "printing/sheetwindow.h"
#include "support.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace dolls::testing {

struct MessageSeen {
    QString title, text;
    QMessageBox::Icon icon;
};

// Presses PRINT and answers every message box that comes up with OK, noting what it said.
inline QList<MessageSeen> pressPrint(SheetWindow *sheet)
{
    QList<MessageSeen> seen;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            seen << MessageSeen{box->windowTitle(), box->text(), box->icon()};
            box->button(QMessageBox::Ok)->click();
        }
    });
    answer.start(10);
    QTest::mouseClick(sheet->findChild<QPushButton *>("Cmdprint"), Qt::LeftButton);
    return seen;
}

} // namespace dolls::testing
