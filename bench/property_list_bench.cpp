#include "PropertyList.h"

#include <benchmark/benchmark.h>

namespace {

// An XML dictionary of `keys` keys, each written `rounds` times.
QByteArray dictionary(int keys, int rounds)
{
    QByteArray list = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>";
    for (int round = 0; round < rounds; ++round) {
        for (int key = 0; key < keys; ++key)
            list += "<key>key" + QByteArray::number(key) + "</key><integer>" + QByteArray::number(round) +
                    "</integer>";
    }
    return list + "</dict></plist>";
}

// Keys written once beside keys written twice: the repeats should cost about what their bytes do.
void readKeys(benchmark::State &state)
{
    const QByteArray list = dictionary(int(state.range(0)), int(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(PropertyList::fromData(list));
    state.counters["keys"] = double(state.range(0));
}
BENCHMARK(readKeys)->Args({20000, 1})->Args({20000, 2})->Args({40000, 2})->Unit(benchmark::kMillisecond);

} // namespace
