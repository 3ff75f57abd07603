// The main of the benchmarks that lay out pages or printouts without a project: a QApplication
// (offscreen unless the environment names a platform) around Google Benchmark's run; they take
// no folder.
#include "BenchArguments.h"

#include <HeapReuse.h>
#include <LocalZone.h>

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the program does at start-up: the heap keeps what it frees, the local zone is read once.
    HeapReuse::keepFreedMemory();
    LocalZone::readOnce();
    QApplication app(argc, argv);
    BenchArguments::take(argc, argv, {QString(), {}, {}, 0});
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
