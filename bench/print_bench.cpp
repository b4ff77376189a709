// PRINT on each sheet: from the click to the job handed to CUPS (the press ends once the
// scheduler has the job), and the size of the PDF the queue saves. Run it through
// bench/print_bench.sh, which starts a private scheduler with a PDF-saving default queue.

#include "cupsjobs.h"
#include "sheetsupport.h"
#include "printing/cupsprinter.h"
#include "printing/sheetwindow.h"
#include "program.h"
#include "qtbenchmark.h"
#include "app/windowregistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>

using namespace dolls;

namespace {

WindowRegistry *registry = nullptr;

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
        if (!QTest::qWaitFor([&] { return !testing::printPending(registry->window(id)); }, 20000))
            state.SkipWithError("the press did not end");
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        testing::waitForCupsJobs(); // not timed: the scheduler's own filtering of the job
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
    static std::unique_ptr<ProgramWindows> windows;
    // The windows go before the application does.
    return runQtBenchmarks(
        argc, argv,
        [] {
            static CupsPrinter cups;
            windows = std::make_unique<ProgramWindows>([] { return &cups; });
            registry = windows.get();
        },
        [] { windows.reset(); });
}
