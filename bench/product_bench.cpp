// The product catalog on the ten-year project (100,000 documents) grown to 10,000 products in
// 300 groups (two levels), half of them with a unit and a pack, each new one with a stock row on
// each of the 5 warehouses (a third of them empty): 10,300 rows. Measures the load of the
// catalog's data, alone and into the page's model, and the narrowing for a sale. Beside the
// page's first load (a new page and controller each time), in the same run, a hand loader of the
// same rows (unit and pack names joined, the tree, every level in the program's name order) into
// plain structs: page_ratio is the page's mean time over the loader's. The project is generated
// once into the folder given (default /tmp/tarvik-bench) and copied before measuring.
// Qt's widgets are started once before timing (the program's main window has done so before
// any page opens); the page's own first load, fresh heap included, stays in the first repetition.
//   product_bench [folder] [--benchmark_... options]
#include "BesideFloor.h"
#include "CatalogGrowth.h"
#include "Connector.h"
#include "NameOrder.h"
#include "Product.h"
#include "ProductCatalog.h"
#include "ProductDocument.h"
#include "ProductGroup.h"
#include "ProductView.h"
#include "ProductViewController.h"
#include "RecordTreeItemModel.h"
#include "ScriptedShell.h"
#include "Stock.h"
#include "StockRow.h"
#include "ToolkitWarmUp.h"

#include <QHash>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <vector>

namespace {

Connector *g_connector = nullptr;

struct Project
{
    Connector &connector;
    std::vector<qint64> stocks;
};

Project &project()
{
    static Project grown = [] {
        if (!CatalogGrowth::growProducts(*g_connector))
            std::abort();
        Project made{*g_connector, {}};
        g_connector->selectRows(QStringLiteral("SELECT id FROM stock ORDER BY id"), {},
                                [&made](const SqlRow &row) { made.stocks.push_back(row.integer(0)); });
        return made;
    }();
    return grown;
}

// One row of the catalog as the page shows it.
struct Node : BesideFloor::TreeNode<Node>
{
    QString description, imageName;
    qint64 unitId = 0, packId = 0;
    bool intangible = false;
    QString unit, pack;
    double packAmount = 0, baseCost = 0, priceCost = 0, vatRate = 0, gstRate = 0;
};

void readNodes(sqlite3 *db, const char *sql, bool group, std::deque<Node> &nodes)
{
    using BesideFloor::text;
    BesideFloor::eachRow(db, sql, [&](sqlite3_stmt *s) {
        Node &node = nodes.emplace_back();
        node.readHead(s, group);
        node.description = text(s, 4);
        node.imageName = text(s, 5);
        node.unitId = sqlite3_column_int64(s, 6);
        node.packId = sqlite3_column_int64(s, 7);
        node.intangible = sqlite3_column_int64(s, 8) != 0;
        double *numbers[] = {&node.packAmount, &node.baseCost, &node.priceCost, &node.vatRate, &node.gstRate};
        for (int i = 0; i < 5; ++i)
            *numbers[i] = sqlite3_column_double(s, 9 + i);
        node.unit = text(s, 14);
        node.pack = text(s, 15);
    });
}

// Groups, then products; each placed under its group in name order.
std::vector<Node *> handLoad(sqlite3 *db, std::deque<Node> &nodes)
{
    readNodes(
        db,
        "SELECT id, name, parent_id, is_hidden, description, image_name, 0, 0, 0, 0, 0, 0, 0, 0, '', '' "
        "FROM product_group",
        true, nodes);
    readNodes(db,
              "SELECT p.id, p.name, p.group_id, p.is_hidden, p.description, p.image_name, p.measurement_id, "
              "p.pack_id, p.is_intangible, p.pack_amount, p.base_cost, p.price_cost, p.vat_rate, p.gst_rate, "
              "u.name, k.name FROM product p LEFT JOIN measurement u ON u.id=p.measurement_id "
              "LEFT JOIN measurement k ON k.id=p.pack_id",
              false, nodes);
    QList<Node *> ordered;
    QHash<qint64, Node *> groups;
    for (Node &node : nodes) {
        ordered.append(&node);
        if (node.group)
            groups.insert(node.id, &node);
    }
    NameOrder::stableSortByName(ordered, [](const Node *node) { return node->name; });
    std::vector<Node *> roots;
    for (Node *node : ordered) {
        node->parent = node->parentId != 0 ? groups.value(node->parentId) : nullptr;
        if (node->parent)
            node->parent->children.push_back(node);
        else if (node->parentId == 0)
            roots.push_back(node);
    }
    return roots;
}

size_t treeRows(const QList<ProductModel *> &nodes)
{
    size_t rows = static_cast<size_t>(nodes.size());
    for (ProductModel *node : nodes) {
        if (const auto *group = qobject_cast<const ProductGroup *>(node))
            rows += treeRows(group->children());
    }
    return rows;
}

// The catalog page as the program makes it: its controller and view wired to each other.
struct CatalogPage
{
    ProductViewController controller;
    ProductView view;

    CatalogPage()
    {
        view.setController(&controller);
        controller.setView(&view);
    }
};

size_t firstLoadOfThePage()
{
    CatalogPage page;
    page.controller.prepareProducts();
    benchmark::DoNotOptimize(page.view.model()->rowCount());
    return treeRows(page.controller.catalog().products());
}

void BM_FirstLoadBesideHandLoader(benchmark::State &state)
{
    ScriptedShell shell(project().connector);
    BesideFloor::run(state, "page_ratio", firstLoadOfThePage, [] {
        std::deque<Node> nodes;
        return BesideFloor::rowsBelow(handLoad(project().connector.getDB(), nodes));
    });
}
BENCHMARK(BM_FirstLoadBesideHandLoader)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LoadCatalog(benchmark::State &state)
{
    Project &data = project();
    for (auto _ : state) {
        ProductCatalog catalog(data.connector);
        catalog.prepareProducts();
        benchmark::DoNotOptimize(catalog.products().size());
    }
}
BENCHMARK(BM_LoadCatalog)->Unit(benchmark::kMillisecond);

// The catalog page's load: the tree read and handed to the page's item model.
void BM_LoadCatalogPage(benchmark::State &state)
{
    Project &data = project();
    ScriptedShell shell(data.connector);
    CatalogPage page;
    for (auto _ : state) {
        page.controller.prepareProducts();
        benchmark::DoNotOptimize(page.view.model()->rowCount());
    }
}
BENCHMARK(BM_LoadCatalogPage)->Unit(benchmark::kMillisecond);

void BM_ReadProductsOnly(benchmark::State &state)
{
    Project &data = project();
    for (auto _ : state)
        benchmark::DoNotOptimize(data.connector.freeSQL<Product>().size());
}
BENCHMARK(BM_ReadProductsOnly)->Unit(benchmark::kMillisecond);

void BM_ReadStockRows(benchmark::State &state)
{
    Project &data = project();
    for (auto _ : state)
        benchmark::DoNotOptimize(data.connector.freeSQL<StockRow>().size());
}
BENCHMARK(BM_ReadStockRows)->Unit(benchmark::kMillisecond);

// A sale from the first warehouse, what the product list is narrowed for.
std::unique_ptr<ProductDocument> saleFromFirstWarehouse(const Project &data)
{
    auto sale = std::make_unique<ProductDocument>();
    sale->setDocType(DocType::SellProduct);
    auto *warehouse = new Stock;
    warehouse->setId(data.stocks.front());
    warehouse->setName("Warehouse 0");
    sale->setStockFrom(warehouse);
    return sale;
}

void BM_FilterForSale(benchmark::State &state)
{
    Project &data = project();
    const std::unique_ptr<ProductDocument> sale = saleFromFirstWarehouse(data);
    for (auto _ : state) {
        state.PauseTiming();
        ProductCatalog catalog(data.connector);
        catalog.prepareProducts();
        catalog.setDocument(sale.get());
        state.ResumeTiming();
        catalog.prepareStockAmount();
        benchmark::DoNotOptimize(catalog.products().size());
    }
}
BENCHMARK(BM_FilterForSale)->Unit(benchmark::kMillisecond);

// A sale's product list narrowed in the page: stock rows, filters and the model refreshed.
void BM_FilterPageForSale(benchmark::State &state)
{
    Project &data = project();
    ScriptedShell shell(data.connector);
    const std::unique_ptr<ProductDocument> sale = saleFromFirstWarehouse(data);
    CatalogPage page;
    for (auto _ : state) {
        state.PauseTiming();
        page.controller.setDocument(nullptr);
        page.controller.prepareProducts();
        page.controller.setDocument(sale.get());
        state.ResumeTiming();
        page.controller.prepareStockAmount();
        benchmark::DoNotOptimize(page.view.model()->rowCount());
    }
}
BENCHMARK(BM_FilterPageForSale)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return ToolkitWarmUp::runOnTenYearCopy(argc, argv, QStringLiteral("product-work.pdb"), g_connector);
}
