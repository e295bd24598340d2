// The window benchmarks need an application object; they draw offscreen, without a display,
// with the program's memory settings.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "app/largepages.h"

int main(int argc, char** argv) {
    kinreed::RestartWithLargePages(argv);  // the memory settings the program runs with
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
