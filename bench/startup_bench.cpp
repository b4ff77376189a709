// Start-up of the program against a minimal Qt Widgets program that shows one 800 x 600
// JPEG, measured in the same run, alternately: from exec of the process to its first
// window painted, the median of 40 starts each. Memory: the peak resident size of each,
// the program with every window built. Both probes run on the platform named by
// QT_QPA_PLATFORM (offscreen if unset). On a screen where the program fits its scene to a
// scale of its own, MINIMAL_SCALE_FACTOR gives the minimal program that scale too (through
// QT_SCALE_FACTOR), so that both draw the same pixels.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#ifndef PROBE_DIR
#error PROBE_DIR must name the folder of the probes
#endif

namespace {

struct Run {
    double seconds = 0; // exec to "painted"
    long rssKiB = 0;
    long shellKiB = 0; // --board: resident with the menu up, then with the board open
    long boardKiB = 0;
};

Run runProbe(const char *name, const char *argument, const char *second = nullptr)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        std::abort();
    const std::string path = std::string(PROBE_DIR) + "/" + name;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        if (const char *scale = std::getenv("MINIMAL_SCALE_FACTOR"); scale && std::string(name) == "minimal_probe")
            setenv("QT_SCALE_FACTOR", scale, 1);
        execl(path.c_str(), name, argument, second, static_cast<char *>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    FILE *out = fdopen(pipeFds[0], "r");
    Run run;
    char line[128];
    while (std::fgets(line, sizeof line, out)) {
        if (std::string(line) == "painted\n")
            run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        else if (std::sscanf(line, "rss %ld", &run.rssKiB) != 1 && std::sscanf(line, "shell %ld", &run.shellKiB) != 1)
            std::sscanf(line, "board %ld", &run.boardKiB);
    }
    std::fclose(out);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || run.seconds == 0)
        std::fprintf(stderr, "%s did not report its first paint\n", name), std::abort();
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Medians, so that a burst of other work on the machine during a few starts does not
// decide the figure; and the two go first by turns (ABBA), so that a machine that is slow
// every other start, as virtual machines can be, does not always slow down the same one.
void BM_StartToFirstPaint(benchmark::State &state)
{
    std::vector<double> minimal, program;
    for (auto _ : state) {
        if (minimal.size() % 2 == 0) {
            minimal.push_back(runProbe("minimal_probe", nullptr).seconds);
            program.push_back(runProbe("program_probe", nullptr).seconds);
        } else {
            program.push_back(runProbe("program_probe", nullptr).seconds);
            minimal.push_back(runProbe("minimal_probe", nullptr).seconds);
        }
        state.SetIterationTime(program.back());
    }
    state.counters["minimal_ms"] = 1000 * median(minimal);
    state.counters["program_ms"] = 1000 * median(program);
    state.counters["ratio"] = median(program) / median(minimal);
}
BENCHMARK(BM_StartToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_PeakMemoryAllWindows(benchmark::State &state)
{
    long minimal = 0, program = 0;
    for (auto _ : state) {
        minimal = runProbe("minimal_probe", nullptr).rssKiB;
        program = runProbe("program_probe", "--all").rssKiB;
    }
    state.counters["minimal_MiB"] = minimal / 1024.0;
    state.counters["program_MiB"] = program / 1024.0;
    state.counters["extra_MiB"] = (program - minimal) / 1024.0;
}
BENCHMARK(BM_PeakMemoryAllWindows)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BoardMemoryBeyondShell(benchmark::State &state, const char *board)
{
    Run run;
    for (auto _ : state)
        run = runProbe("program_probe", "--board", board);
    state.counters["shell_MiB"] = run.shellKiB / 1024.0;
    state.counters["board_extra_MiB"] = (run.boardKiB - run.shellKiB) / 1024.0;
}
BENCHMARK_CAPTURE(BM_BoardMemoryBeyondShell, brown_boy, "1")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_BoardMemoryBeyondShell, pink_boy, "2")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_BoardMemoryBeyondShell, brown_girl, "3")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_BoardMemoryBeyondShell, pink_girl, "4")->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
