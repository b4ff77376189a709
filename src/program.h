#pragma once

// Where the program is put together: the only place that knows every kind of window.

#include "app/programwindow.h"
#include "app/windowregistry.h"
#include "printing/printservice.h"
#include "sound/sounds.h"

#include <chrono>
#include <memory>

namespace dolls {

// Builds a window of the program from its definition; the sheets print through `printing`.
std::unique_ptr<ProgramWindow> buildProgramWindow(WindowId id, PrintService &printing);

// The program's windows put together, each built when first named; the sheets print
// through `source`, waiting for it at most `limit`.
class ProgramWindows : public WindowRegistry
{
public:
    explicit ProgramWindows(PrinterSource source, std::chrono::milliseconds limit = printWaitLimit);

private:
    std::unique_ptr<PrintService> printing_;
};

// Gives the windows their sounds as each is built: the menu's picture buttons, a garment
// going on (with its name spoken) or coming off, PRINT and its message, and M to mute.
// Call before the first window is shown.
void attachSounds(WindowRegistry &windows, Sounds &sounds);

} // namespace dolls
