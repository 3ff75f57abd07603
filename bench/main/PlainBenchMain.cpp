// The main of the benchmarks that make no project and take no folder: Google Benchmark's
// options only.
#include "BenchArguments.h"

#include <HeapReuse.h>
#include <LocalZone.h>

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    // As the program does at start-up: the heap keeps what it frees, and the local zone is read
    // once (unset, TZ would have the C library look at the zone file again at every conversion).
    HeapReuse::keepFreedMemory();
    LocalZone::readOnce();
    BenchArguments::take(argc, argv, {QString(), {}, {}, 0});
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
