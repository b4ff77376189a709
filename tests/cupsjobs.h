#pragma once

// The jobs of the CUPS scheduler that CUPS_SERVER names (the private one of the printing
// test and benchmark).

#include <QTest>
#include <cups/cups.h>

namespace dolls::testing {

// How many jobs the scheduler has, finished or not (which: CUPS_WHICHJOBS_ALL or _ACTIVE);
// with a `state`, only those in it (IPP_JSTATE_COMPLETED: printed, not cancelled).
inline int cupsJobCount(int which = CUPS_WHICHJOBS_ALL, ipp_jstate_t state = ipp_jstate_t(0))
{
    cups_job_t *jobs = nullptr;
    const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, which);
    int counted = n;
    if (state != ipp_jstate_t(0)) {
        counted = 0;
        for (int i = 0; i < n; ++i)
            counted += jobs[i].state == state;
    }
    cupsFreeJobs(n, jobs);
    return counted;
}

// Waits, up to ten seconds, until every job has left the queue and its PDF is written.
inline bool waitForCupsJobs()
{
    for (int i = 0; i < 200; ++i) {
        if (cupsJobCount(CUPS_WHICHJOBS_ACTIVE) == 0)
            return true;
        QTest::qWait(50);
    }
    return false;
}

} // namespace dolls::testing
