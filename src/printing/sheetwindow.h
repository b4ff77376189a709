#pragma once

#include "app/controls.h"
#include "app/programwindow.h"
#include "printer.h"
#include "printservice.h"

#include <QAccessible>
#include <QFutureWatcher>
#include <QString>
#include <QTimer>
#include <vector>

namespace dolls {

// Makes a sheet picture's accessible object (see installAccessibleFactories()).
QAccessibleInterface *sheetPictureAccessibleFactory(const QString &key, QObject *object);

// What a sheet says when printing fails, exactly.
extern const char *const noPrinterMessage;

// The sheet's picture control: its drawing stretched to fill it. At 1x it draws straight
// from the one decoded copy of the drawing that printing uses too; on a denser screen
// from the drawing's 2x pixels, reduced to the control's size.
class SheetPicture : public QWidget
{
    Q_OBJECT
public:
    SheetPicture(const QString &name, const QImage &drawing, const QString &description, QWidget *parent);

    const QString &description() const { return description_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage drawing_;
    QString description_;
};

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
    void showNoPrinterMessage();

    const SheetDefinition &sheet_;
    PrintService &printing_;
    PrintPicture picture_;
    QFutureWatcher<QString> pending_;
    QTimer giveUp_;
    QAbstractButton *back_ = nullptr;
};

} // namespace dolls
