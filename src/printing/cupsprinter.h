#pragma once

#include "printer.h"

namespace dolls {

// The system's printer through CUPS: LPDEST or PRINTER where set, else the default
// destination. It keeps the orientation it was last given. Only the printing module
// (and the tests of the real printer) hold this code.
Printer &cupsPrinter();

} // namespace dolls

// The printing module's entry point, found by name when the module is opened.
extern "C" Q_DECL_EXPORT dolls::Printer *dolls_open_printer();
