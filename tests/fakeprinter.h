#pragma once

// A printer for the tests: it prints (counts a page), fails with a given fault, or hangs
// until released, and notes what it was asked.

#include "printing/printer.h"

#include <QString>
#include <atomic>
#include <condition_variable>
#include <mutex>

namespace dolls::testing {

class FakePrinter : public Printer
{
public:
    std::atomic<int> calls = 0;     // pages asked for
    std::atomic<int> pages = 0;     // pages handed over
    std::atomic<int> abandoned = 0; // pages that found nobody waiting once they returned
    PrintPicture last;              // the last picture handed over

    // Back to a new printer's state: no fault, no hang, nothing noted.
    void reset()
    {
        release();
        const std::lock_guard lock(gate_);
        calls = pages = abandoned = 0;
        fault_.clear();
        last = {};
    }

    // From now on, print() returns this fault (empty: it prints).
    void fail(const QString &fault)
    {
        const std::lock_guard lock(gate_);
        fault_ = fault;
    }

    // From now on, print() does not return until release().
    void hang()
    {
        const std::lock_guard lock(gate_);
        hung_ = true;
    }

    void release()
    {
        const std::lock_guard lock(gate_);
        hung_ = false;
        opened_.notify_all();
    }

    QString print(const PrintPicture &picture, const std::function<bool()> &isAbandoned) override
    {
        ++calls;
        std::unique_lock lock(gate_);
        opened_.wait(lock, [this] { return !hung_; });
        if (isAbandoned()) {
            ++abandoned;
            return QStringLiteral("nobody waits");
        }
        if (!fault_.isEmpty())
            return fault_;
        last = picture;
        ++pages;
        return {};
    }

private:
    std::mutex gate_;
    std::condition_variable opened_;
    bool hung_ = false;
    QString fault_;
};

} // namespace dolls::testing
