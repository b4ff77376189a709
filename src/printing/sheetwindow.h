#pragma once

#include "app/controls.h"
#include "app/programwindow.h"

#include <vector>

namespace dolls {

// What makes one printable sheet window: its window and its command buttons.
struct SheetDefinition {
    WindowId window;
    std::vector<CommandButtonSpec> buttons;
};

// The sheet of a sheet window.
const SheetDefinition &sheetDefinition(WindowId id);

// A printable sheet: a drawing to print and the way back to the menu.
class SheetWindow : public ProgramWindow
{
    Q_OBJECT
public:
    explicit SheetWindow(const SheetDefinition &sheet);
};

} // namespace dolls
