// The counterparty catalog of a large project: 20,000 counterparties in 500 groups (two
// levels), every tenth with a responsible employee and every fiftieth under another
// counterparty. Measures the load into the catalog page's model, and the tree alone.
#include "BenchProject.h"
#include "Connector.h"
#include "Contragent.h"
#include "ContragentGroup.h"
#include "ContragentTree.h"
#include "ContragentView.h"
#include "ContragentViewController.h"
#include "Function.h"
#include "Manager.h"
#include "Params.h"
#include "RecordTreeItemModel.h"
#include "ScriptedShell.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int groupCount = 500;
constexpr int contragentCount = 20000;
constexpr int managerCount = 20;

struct Project
{
    QTemporaryDir folder;
    Connector connector;

    bool create()
    {
        if (!connector.createDBWithPath(folder.path() + "/bench.pdb"))
            return false;
        for (const QMetaObject *recordClass :
             {&ContragentGroup::staticMetaObject, &Contragent::staticMetaObject, &Manager::staticMetaObject,
              &Function::staticMetaObject, &Params::staticMetaObject}) {
            if (!connector.createTableForObject(*recordClass))
                return false;
        }
        connector.execService("BEGIN");
        Params params;
        bool stored = connector.insert(params) == 1;
        for (int i = 1; i <= managerCount; ++i) {
            Manager manager;
            manager.setName(QString("Employee %1").arg(i));
            stored = stored && connector.insert(manager) == 1;
        }
        for (int i = 1; i <= groupCount; ++i) {
            ContragentGroup group;
            group.setName(QString("Group %1").arg(groupCount - i, 3, 10, QChar('0')));
            group.setParentID(i > 50 ? (i % 50) + 1 : 0);
            stored = stored && connector.insert(group) == 1;
        }
        for (int i = 1; i <= contragentCount; ++i) {
            Contragent contragent;
            contragent.setName(QString("Counterparty %1").arg((i * 7919) % contragentCount));
            if (i % 50 == 0)
                contragent.setParentContragentID(i - 1);
            else
                contragent.setParentID((i % groupCount) + 1);
            contragent.setManagerID(i % 10 == 0 ? (i / 10) % managerCount + 1 : 0);
            contragent.setBalance((i % 200) - 100.25);
            stored = stored && connector.insert(contragent) == 1;
        }
        return stored && connector.execService("COMMIT");
    }
};

Project &project()
{
    return BenchProject::shared<Project>();
}

void BM_LoadCatalogIntoThePage(benchmark::State &state)
{
    ScriptedShell shell(project().connector);
    ContragentView view;
    ContragentViewController controller(&view);
    for (auto _ : state) {
        controller.prepareContragents();
        benchmark::DoNotOptimize(view.model()->rowCount());
    }
    state.counters["rows"] = static_cast<double>(controller.tree().all().size());
}
BENCHMARK(BM_LoadCatalogIntoThePage)->Unit(benchmark::kMillisecond);

void BM_ReadAndBuildTree(benchmark::State &state)
{
    ContragentTree tree;
    for (auto _ : state)
        benchmark::DoNotOptimize(tree.load(project().connector));
}
BENCHMARK(BM_ReadAndBuildTree)->Unit(benchmark::kMillisecond);

void BM_TreeIntoModel(benchmark::State &state)
{
    ContragentTree tree;
    tree.load(project().connector);
    RecordTreeItemModel model({RecordColumn::plain("name", "Name")}, ContragentTree::childrenOf);
    for (auto _ : state) {
        model.setRoots(ContragentTree::objects(tree.roots()));
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_TreeIntoModel)->Unit(benchmark::kMillisecond);

} // namespace
