// The spending catalog's tree: building it from a flat load, a wide catalog and a deep chain
// of types (the cycle guard walks every chain once per type).
#include "ExpendTree.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

struct Load
{
    std::vector<std::unique_ptr<ExpendType>> types;
    std::vector<std::unique_ptr<Expend>> items;
};

// `typeCount` types, each under the previous one when `chained`, else 20 per top-level type;
// `itemCount` items spread over the types.
Load makeLoad(int typeCount, int itemCount, bool chained)
{
    Load load;
    for (int i = 1; i <= typeCount; ++i) {
        auto type = std::make_unique<ExpendType>();
        type->setId(i);
        type->setName(QStringLiteral("Type %1").arg(typeCount - i));
        type->setParentID(chained ? i - 1 : (i % 20 == 1 ? 0 : i - (i - 1) % 20));
        load.types.push_back(std::move(type));
    }
    for (int i = 1; i <= itemCount; ++i) {
        auto item = std::make_unique<Expend>();
        item->setId(i);
        item->setName(QStringLiteral("Item %1").arg(itemCount - i));
        item->setParentID(1 + i % typeCount);
        load.items.push_back(std::move(item));
    }
    return load;
}

void buildTree(benchmark::State &state, bool chained)
{
    ExpendTree tree;
    for (auto _ : state) {
        state.PauseTiming();
        Load load = makeLoad(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), chained);
        state.ResumeTiming();
        tree.build(std::move(load.types), std::move(load.items));
        benchmark::DoNotOptimize(tree.roots().size());
    }
}

void BM_ExpendTreeWide(benchmark::State &state)
{
    buildTree(state, false);
}
BENCHMARK(BM_ExpendTreeWide)->Args({200, 5000})->Args({2000, 50000})->Unit(benchmark::kMillisecond);

void BM_ExpendTreeChain(benchmark::State &state)
{
    buildTree(state, true);
}
BENCHMARK(BM_ExpendTreeChain)->Args({200, 5000})->Args({2000, 5000})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
