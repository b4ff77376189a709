#include "printservice.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <mutex>
#include <thread>

namespace dolls {

namespace {

// One press's document, as its thread and the waiting press both see it.
struct Job {
    std::mutex mutex;
    bool finished = false;
    bool printed = false;
    QEventLoop *waiting = nullptr; // touched on the GUI thread only
};

// While it exists, presses, keys and close requests go nowhere: the program keeps painting
// but does nothing else until the print has ended.
class InputSetAside : public QObject
{
public:
    InputSetAside() { QCoreApplication::instance()->installEventFilter(this); }
    ~InputSetAside() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::Close:
            return true;
        default:
            return false;
        }
    }
};

} // namespace

PrintService::PrintService(PrinterSource source, std::chrono::milliseconds limit)
    : source_(std::move(source)), limit_(limit), working_(std::make_shared<std::atomic<bool>>(false))
{
}

bool PrintService::print(const PrintPicture &picture)
{
    if (working_->load()) {
        qWarning("printing failed: the printer has not answered an earlier page yet");
        return false;
    }
    Printer *printer = nullptr;
    try {
        printer = &source_();
    } catch (const std::exception &failure) {
        qWarning("printing failed: %s", failure.what());
        return false;
    }

    auto job = std::make_shared<Job>();
    QEventLoop loop;
    job->waiting = &loop;
    working_->store(true);
    std::thread([printer, picture, job, working = working_] {
        bool printed = false;
        try {
            PrintPictureToFitPage(*printer, picture);
            printer->endDocument();
            printed = true;
        } catch (const std::exception &failure) {
            qWarning("printing failed: %s", failure.what());
            // Whatever the failed press left in the printer goes, so the next press prints
            // exactly its own page.
            printer->cancelDocument();
        }
        {
            const std::lock_guard lock(job->mutex);
            job->finished = true;
            job->printed = printed;
        }
        working->store(false);
        if (QCoreApplication *app = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(app, [job] {
                if (job->waiting)
                    job->waiting->quit();
            }, Qt::QueuedConnection);
        }
    }).detach();

    {
        const InputSetAside setAside;
        QTimer::singleShot(limit_, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
    job->waiting = nullptr;

    const std::lock_guard lock(job->mutex);
    if (job->finished)
        return job->printed;
    printer->abandon();
    qWarning("printing failed: the printer did not answer within %lld ms", static_cast<long long>(limit_.count()));
    return false;
}

} // namespace dolls
