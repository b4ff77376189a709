#pragma once

// Where the program is put together: the only place that knows every kind of window.

#include "app/programwindow.h"
#include "app/windowregistry.h"
#include "printing/printservice.h"

namespace dolls {

// Builds a window of the program from its definition; the sheets print through `printing`.
std::unique_ptr<ProgramWindow> buildProgramWindow(WindowId id, PrintService &printing);

} // namespace dolls
