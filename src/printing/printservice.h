#pragma once

// Printing a sheet without ever freezing the program: the page is made and handed to the
// printer on a thread of the service's own, and the window that asked watches the result.

#include "printer.h"

#include <QFuture>
#include <QThreadPool>
#include <chrono>
#include <functional>

namespace dolls {

// Where the sheets' printer comes from, asked on the first press that needs it (it may load
// the printing module then); null when there is no printer to be had.
using PrinterSource = std::function<Printer *()>;

// The system's printer, from the printing module, which brings Qt Print Support and CUPS
// with it: found beside the program or where it is installed. Null when it is missing.
Printer *systemPrinter();

// How long a press waits for the printer. A print server that works takes the page within
// a second or two, a busy one within a few; one that has said nothing for ten seconds is
// not going to, and a child has long stopped waiting by then.
inline constexpr std::chrono::milliseconds printWaitLimit{10000};

class PrintService
{
public:
    explicit PrintService(PrinterSource source, std::chrono::milliseconds limit = printWaitLimit);
    // Abandons a page still being made and waits for its thread.
    ~PrintService();

    // Starts printing the picture. The result is what went wrong, or empty once the page is
    // with the printer; it is ready at once when printing cannot start, and so while the
    // page of an earlier press, abandoned, still hangs in the printer. Cancelling the future
    // abandons the page: nothing of it prints.
    QFuture<QString> print(const PrintPicture &picture);

    // How long a press waits before it gives up and cancels.
    std::chrono::milliseconds limit() const { return limit_; }

    // At the program's end: abandons a page still being made and waits at most `wait` for
    // its thread. False when the thread is still in the printer.
    bool settle(std::chrono::milliseconds wait);

private:
    PrinterSource source_;
    std::chrono::milliseconds limit_;
    Printer *printer_ = nullptr;
    QFuture<QString> current_;
    QThreadPool thread_;
};

} // namespace dolls
