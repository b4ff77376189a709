#pragma once

#include "printservice.h"

namespace dolls {

// The system's printer, from the printing module: the module (and with it Qt Print Support
// and CUPS) is opened on the first press that asks for it, found beside the program or where
// it is installed.
PrinterSource systemPrinter();

} // namespace dolls
