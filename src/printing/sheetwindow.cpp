#include "sheetwindow.h"

namespace dolls {

namespace {

using W = WindowId;

constexpr FontSpec backFont = newZuricaBold(12);

const SheetDefinition sheets[] = {
    {W::Frmdoll, {{"Cmdback", "BACK TO MENU", {1530, 0, 1725, 555}, pureGreen, backFont, 0}}},
    {W::Frmbyscloth, {{"Cmdback", "BACK TO MENU", {360, 7650, 1725, 555}, pureGreen, backFont, 1}}},
    {W::Frmglscloth, {{"Cmdback", "BACK TO MENU", {90, 8010, 1725, 555}, pureGreen, backFont, 1}}},
    {W::Frmmore, {{"Cmdback", "BACK TO MENU", {90, 7830, 1725, 555}, pureGreen, backFont, 0}}},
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

SheetWindow::SheetWindow(const SheetDefinition &sheet) : ProgramWindow(windowDefinition(sheet.window))
{
    addCommandButtons(this, sheet.buttons);
}

} // namespace dolls
