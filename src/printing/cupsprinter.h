#pragma once

// The system's printer on Qt Print Support, over CUPS: the printing module, a plugin that
// the program opens on the first PRINT, so that starting it loads neither of them.

#include "printer.h"

#include <QObject>

namespace dolls {

// Prints to LPDEST or PRINTER where set, else to the default destination, on its default
// paper within its minimum margins. The job goes to the scheduler held, and is let go only
// once it is there whole and somebody still waits for it; otherwise it is cancelled.
class CupsPrinter : public QObject, public Printer
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID DOLLS_PRINTER_IID)
    Q_INTERFACES(dolls::Printer)

public:
    QString print(const PrintPicture &picture, const std::function<bool()> &abandoned) override;
};

} // namespace dolls
