#pragma once

// main() of the benchmarks that need a QApplication: the offscreen platform unless
// QT_QPA_PLATFORM names another, the program's own application settings and its scene
// fitted to the screen, then Google Benchmark. `prepare` runs once the application exists, `finish` while it still does.

#include "app/application.h"
#include "app/screenfit.h"

#include <QApplication>
#include <benchmark/benchmark.h>

inline int runQtBenchmarks(int argc, char **argv, void (*prepare)() = nullptr, void (*finish)() = nullptr)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    dolls::setUpApplication();
    dolls::fitScenesToScreen();
    if (prepare)
        prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (finish)
        finish();
    return 0;
}
