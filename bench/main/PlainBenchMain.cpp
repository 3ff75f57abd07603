// The main of the benchmarks that make no project and take no folder: Google Benchmark's
// options only.
#include "BenchArguments.h"

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    BenchArguments::take(argc, argv, {QString(), {}, {}, 0});
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
