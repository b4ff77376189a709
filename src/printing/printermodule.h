#pragma once

#include "printer.h"

namespace dolls {

// The system's printer, from the printing module, which brings Qt Print Support and CUPS
// with it: found beside the program or where it is installed, and loaded only when this is
// first called. Null when the module is missing.
Printer *systemPrinter();

} // namespace dolls
