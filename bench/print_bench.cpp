// PRINT on each sheet: from the click to the job handed to CUPS (the handler returns once
// the scheduler has the job), and the size of the PDF the queue saves. Run it through
// bench/print_bench.sh, which starts a private scheduler with a PDF-saving default queue.

#include "application.h"
#include "printing/sheetwindow.h"
#include "windowregistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cups/cups.h>

using namespace dolls;

namespace {

WindowRegistry *registry = nullptr;

void waitForJobs()
{
    for (int i = 0; i < 400; ++i) {
        cups_job_t *jobs = nullptr;
        const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ACTIVE);
        cupsFreeJobs(n, jobs);
        if (n == 0)
            return;
        QTest::qWait(25);
    }
}

void BM_PrintClickToJob(benchmark::State &state, WindowId id)
{
    registry->show(id);
    auto *print = registry->window(id)->findChild<QAbstractButton *>("Cmdprint");
    const QString pdf = qEnvironmentVariable("DOLLS_CUPS_OUT") + "/a4.pdf";
    double bytes = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(print, Qt::LeftButton);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        waitForJobs(); // not timed: the scheduler's own filtering of the job
        bytes = double(QFileInfo(pdf).size());
    }
    state.counters["pdf_KiB"] = bytes / 1024;
}
BENCHMARK_CAPTURE(BM_PrintClickToJob, dolls, WindowId::Frmdoll)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_PrintClickToJob, boys, WindowId::Frmbyscloth)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_PrintClickToJob, girls, WindowId::Frmglscloth)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_PrintClickToJob, more, WindowId::Frmmore)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpApplication();
    WindowRegistry windows;
    registry = &windows;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
