#pragma once

// Printing a sheet without ever freezing the program. The document is made and handed to
// the printer on a thread of its own; meanwhile the windows go on painting and what the
// user presses is set aside. A press ends in exactly one of two ways: its page handed to
// the printer, or a failure, after which nothing of it prints.

#include "printer.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

namespace dolls {

// Where the sheets' printer comes from; it is asked on each press (and may open the
// printer then). It throws PrintError when there is no printer to be had.
using PrinterSource = std::function<Printer &()>;

// How long a press waits for the printer. A print server that works takes the page within
// a second or two, a busy one within a few; one that has said nothing for ten seconds is
// not going to, and a child has long stopped waiting by then.
inline constexpr std::chrono::milliseconds printWaitLimit{10000};

class PrintService
{
public:
    explicit PrintService(PrinterSource source, std::chrono::milliseconds limit = printWaitLimit);

    // Puts the picture on a page of the printer, fitted to it, and hands the page over.
    // True when that happened within the time limit. False on any failure, when the limit
    // passed (the document is then abandoned: nothing of it prints later), or at once while
    // an abandoned document still hangs in the printer.
    bool print(const PrintPicture &picture);

private:
    PrinterSource source_;
    std::chrono::milliseconds limit_;
    std::shared_ptr<std::atomic<bool>> working_; // a document's thread is still running
};

} // namespace dolls
