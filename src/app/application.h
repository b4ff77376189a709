#pragma once

#include <QString>

class QObject;

namespace dolls {

// The program's name wherever it is shown outside a window title.
inline constexpr const char *programName = "Dressing up dolls";

// Application-wide settings, made once after the QApplication exists: the widget style
// (so that command buttons show their colours on every platform), the fonts the windows
// ask for by name mapped to installed faces, and no quitting when windows are closed
// (closing is navigation here; only GOODBYE ends the program).
void setUpApplication();

// The program's module `name` (a Qt plugin such as "dolls-printer"), from beside the program
// in a build tree or from the program's module folder where it is installed; nullptr where
// there is none. It stays loaded for the rest of the run.
QObject *programModule(const QString &name);

} // namespace dolls
