#pragma once

// Where the program is put together: the only place that knows every kind of window.

#include "app/programwindow.h"
#include "app/windowregistry.h"
#include "boards/boardwindow.h"
#include "printing/printservice.h"
#include "sound/sounds.h"

#include <chrono>
#include <memory>

namespace dolls {

// Lets assistive tools read the program's own controls: the one place that installs the
// factories of their accessible objects. Done before the first window is built.
void installAccessibleFactories();

// Builds a window of the program from its definition; the sheets print through `printing`,
// the boards take their garments' pictures from `pictures`.
std::unique_ptr<ProgramWindow> buildProgramWindow(WindowId id, PrintService &printing, GarmentPictures &pictures);

// The program's windows put together, each built when first named; the sheets print
// through `source`, waiting for it at most `limit`; with `sounds`, each window makes its
// sounds as it is built.
class ProgramWindows : public WindowRegistry
{
public:
    explicit ProgramWindows(PrinterSource source, std::chrono::milliseconds limit = printWaitLimit,
                            Sounds *sounds = nullptr);

    // Runs the application until it quits and returns its exit code. A page whose thread is
    // still stuck in a printer that does not answer cannot be stopped, and the teardown after
    // this would pull Qt Print Support and CUPS away from under it: the process then ends at
    // once, without that teardown (the page was abandoned, so nothing of it prints).
    int exec();

private:
    std::unique_ptr<PrintService> printing_;
    GarmentPictures garmentPictures_;
};

// Gives a window just built its sounds: the menu's picture buttons, a garment going on
// (with its name spoken) or coming off, PRINT and its message, and M to mute.
void attachSounds(WindowId id, ProgramWindow *window, Sounds &sounds);

} // namespace dolls
