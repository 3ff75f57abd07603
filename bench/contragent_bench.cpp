// The counterparty catalog on the ten-year project (100,000 documents) grown to 20,000
// counterparties in 500 groups (two levels), every tenth with a responsible employee and every
// fiftieth under another counterparty: 20,500 rows. Measures the page's first load (a new page
// and controller each time), its reload, the tree alone and the tree into the page's model.
// Beside the first load, in the same run, a hand loader of the same rows (the employee's name
// joined, the tree, every level in the program's name order) into plain structs: page_ratio is
// the page's mean time over the loader's. The project is generated once into the folder given
// (default /tmp/tarvik-bench) and copied before measuring.
// Qt's widgets are started once before timing (the program's main window has done so before
// any page opens); the page's own first load, fresh heap included, stays in the first repetition.
//   contragent_bench [folder] [--benchmark_... options]
#include "BesideFloor.h"
#include "CatalogGrowth.h"
#include "Connector.h"
#include "Contragent.h"
#include "ContragentGroup.h"
#include "ContragentTree.h"
#include "ContragentView.h"
#include "ContragentViewController.h"
#include "NameOrder.h"
#include "RecordTreeItemModel.h"
#include "ScriptedShell.h"
#include "ToolkitWarmUp.h"

#include <QHash>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <deque>
#include <vector>

namespace {

Connector *g_connector = nullptr;

Connector &connector()
{
    static const bool grown = CatalogGrowth::growCounterparties(*g_connector);
    if (!grown)
        std::abort();
    return *g_connector;
}

// One row of the catalog as the page shows it.
struct Node : BesideFloor::TreeNode<Node>
{
    qint64 parentContragentId = 0;
    qint64 managerId = 0;
    double discount = 0, balance = 0;
    qint64 deferment = 0;
    QString address, city, contactPerson, phone, mail, vatNumber, comment;
    QString manager;
};

void readNodes(sqlite3 *db, const char *sql, bool group, std::deque<Node> &nodes)
{
    using BesideFloor::text;
    BesideFloor::eachRow(db, sql, [&](sqlite3_stmt *s) {
        Node &node = nodes.emplace_back();
        node.readHead(s, group);
        node.parentContragentId = sqlite3_column_int64(s, 4);
        node.managerId = sqlite3_column_int64(s, 5);
        node.discount = sqlite3_column_double(s, 6);
        node.balance = sqlite3_column_double(s, 7);
        node.deferment = sqlite3_column_int64(s, 8);
        QString *texts[] = {&node.address, &node.city,      &node.contactPerson, &node.phone,
                            &node.mail,    &node.vatNumber, &node.comment,       &node.manager};
        for (int i = 0; i < 8; ++i)
            *texts[i] = text(s, 9 + i);
    });
}

// Groups, then counterparties; each placed under its group or counterparty in name order.
std::vector<Node *> handLoad(sqlite3 *db, std::deque<Node> &nodes)
{
    readNodes(db,
              "SELECT id, name, parent_id, is_hidden, 0, 0, 0, 0, 0, '', '', '', '', '', '', '', '' "
              "FROM contragent_group",
              true, nodes);
    readNodes(
        db,
        "SELECT c.id, c.name, c.parent_id, c.is_hidden, c.parent_contragent_id, c.manager_id, c.discount, "
        "c.balance, c.deferment, c.address, c.city, c.contact_person, c.phone, c.mail, c.vat_number, "
        "c.comment, m.name FROM contragent c LEFT JOIN manager m ON m.id=c.manager_id",
        false, nodes);
    QList<Node *> ordered;
    QHash<qint64, Node *> groups, contragents;
    for (Node &node : nodes) {
        ordered.append(&node);
        (node.group ? groups : contragents).insert(node.id, &node);
    }
    NameOrder::stableSortByName(ordered, [](const Node *node) { return node->name; });
    std::vector<Node *> roots;
    for (Node *node : ordered) {
        if (node->parentId != 0)
            node->parent = groups.value(node->parentId);
        else if (node->parentContragentId != 0)
            node->parent = contragents.value(node->parentContragentId);
        if (node->parent)
            node->parent->children.push_back(node);
        else if (node->parentId == 0 && node->parentContragentId == 0)
            roots.push_back(node);
    }
    return roots;
}

size_t firstLoadOfThePage()
{
    ContragentView view;
    ContragentViewController controller(&view);
    controller.prepareContragents();
    benchmark::DoNotOptimize(view.model()->rowCount());
    return static_cast<size_t>(controller.tree().all().size());
}

void BM_FirstLoadBesideHandLoader(benchmark::State &state)
{
    ScriptedShell shell(connector());
    BesideFloor::run(state, "page_ratio", firstLoadOfThePage, [] {
        std::deque<Node> nodes;
        return BesideFloor::rowsBelow(handLoad(connector().getDB(), nodes));
    });
}
BENCHMARK(BM_FirstLoadBesideHandLoader)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LoadCatalogIntoThePage(benchmark::State &state)
{
    ScriptedShell shell(connector());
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
        benchmark::DoNotOptimize(tree.load(connector()));
}
BENCHMARK(BM_ReadAndBuildTree)->Unit(benchmark::kMillisecond);

void BM_TreeIntoModel(benchmark::State &state)
{
    ContragentTree tree;
    tree.load(connector());
    RecordTreeItemModel model({RecordColumn::plain("name", "Name")}, ContragentTree::childrenOf);
    for (auto _ : state) {
        model.setRoots(ContragentTree::objects(tree.roots()));
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_TreeIntoModel)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return ToolkitWarmUp::runOnTenYearCopy(argc, argv, QStringLiteral("contragent-work.pdb"), g_connector);
}
