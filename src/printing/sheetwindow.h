#pragma once

#include "app/controls.h"
#include "app/programwindow.h"
#include "printer.h"
#include "printservice.h"

#include <QString>
#include <vector>

namespace dolls {

// The drawing of a sheet, shown stretched in a picture control.
struct SheetPictureSpec {
    const char *name;
    TwipRect rect;
    const char *picture; // resource path
    const char *vector;  // resource path of the same drawing as vectors, for the printer
    const char *description; // what the drawing shows, for assistive tools
};

// What makes one printable sheet window.
struct SheetDefinition {
    WindowId window;
    SheetPictureSpec picture;
    std::vector<CommandButtonSpec> buttons;
    bool informationIcon; // on the "no printer" message
};

// The sheet of a sheet window.
const SheetDefinition &sheetDefinition(WindowId id);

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

    const QImage &drawing() const { return drawing_; }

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

    const PrintPicture &picture() const { return picture_; }

    // PRINT: the drawing to the printer, fitted to the page; any failure (or a printer that
    // does not answer in time) is reported in a message box and leaves nothing behind in the
    // printer. The windows go on painting meanwhile; presses made while it prints are ignored.
    void Cmdprint_Click();

signals:
    void printAccepted();
    // The message that nothing was printed is about to show.
    void printRefused();

private:
    void showNoPrinterMessage();

    const SheetDefinition &sheet_;
    PrintService &printing_;
    PrintPicture picture_;
    bool pressPending_ = false;
};

} // namespace dolls
