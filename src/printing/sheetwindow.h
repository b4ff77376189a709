#pragma once

#include "app/controls.h"
#include "app/programwindow.h"
#include "printer.h"
#include "printservice.h"

#include <QFutureWatcher>
#include <QString>
#include <QTimer>
#include <vector>

namespace dolls {

// What a sheet says when printing fails, exactly.
extern const char *const noPrinterMessage;

// A printable sheet: its drawing, PRINT, and the way back to the menu.
class SheetWindow : public ProgramWindow
{
    Q_OBJECT
public:
    SheetWindow(const SheetDefinition &sheet, PrintService &printing);

    QAbstractButton *backButton() const override { return back_; }

signals:
    void printAccepted();
    // The message that nothing was printed is about to show.
    void printRefused();

private:
    // PRINT: the drawing to the printer, fitted to the page; any failure (or a printer that
    // does not answer in time) is reported in a message box and leaves nothing behind in the
    // printer. The program goes on meanwhile, under a busy cursor; PRINT ignores presses
    // until the press has ended, whichever way they come.
    void Cmdprint_Click();
    void endPress(const QString &fault);

    const SheetDefinition &sheet_;
    PrintService &printing_;
    PrintPicture picture_;
    QFutureWatcher<QString> pending_;
    QTimer giveUp_;
    QAbstractButton *back_ = nullptr;
};

} // namespace dolls
