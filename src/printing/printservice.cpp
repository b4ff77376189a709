/*
 * Runs each page on a pool of one thread, so at most one page is in the printer at a time. The
 * future of that page refuses a new press while the page runs, and it carries cancellation into
 * the printer's abandoned callback.
 */
#include "printservice.h"

#include "app/application.h"

#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

namespace dolls {

Printer *systemPrinter()
{
    return qobject_cast<Printer *>(programModule(QStringLiteral("dolls-printer")));
}

PrintService::PrintService(PrinterSource source, std::chrono::milliseconds limit)
    : source_(std::move(source)), limit_(limit)
{
    thread_.setMaxThreadCount(1);
}

PrintService::~PrintService()
{
    // Cancelling first lets a running print see that it is abandoned and stop, so the wait below
    // can end.
    current_.cancel();
    thread_.waitForDone();
}

QFuture<QString> PrintService::print(const PrintPicture &picture)
{
    if (current_.isRunning())
        return QtFuture::makeReadyFuture(QStringLiteral("the printer has not answered an earlier page yet"));
    if (!printer_)
        printer_ = source_();
    if (!printer_)
        return QtFuture::makeReadyFuture(QStringLiteral("the printing module is missing"));
    current_ = QtConcurrent::run(&thread_, [printer = printer_, picture](QPromise<QString> &promise) {
        // The callback holds the promise by reference, which holds because print is called and
        // returns within the task.
        promise.addResult(printer->print(picture, [&promise] { return promise.isCanceled(); }));
    });
    return current_;
}

bool PrintService::settle(std::chrono::milliseconds wait)
{
    current_.cancel();
    return thread_.waitForDone(int(wait.count()));
}

} // namespace dolls
