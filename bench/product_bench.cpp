// The product list of a large project: 10,000 products in 300 groups (two levels), half of
// them with a unit and a pack, and a stock row on each of 5 warehouses (a third of them
// empty). Measures the load of the catalog's data, alone and into the page's model, and the
// narrowing for a sale.
#include "BenchProject.h"
#include "Connector.h"
#include "Measurement.h"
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

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int groupCount = 300;
constexpr int productCount = 10000;
constexpr int stockCount = 5;

struct Project
{
    QTemporaryDir folder;
    Connector connector;
    std::vector<qint64> stocks;

    bool create()
    {
        if (!BenchProject::createSeeded(connector, folder.path()))
            return false;
        connector.execService("BEGIN");
        std::vector<qint64> units;
        for (const char *name : {"pieces", "kilogram", "box"}) {
            Measurement unit;
            unit.setName(name);
            unit.setShorthand(QString(name).left(3));
            connector.insert(unit);
            units.push_back(unit.id());
        }
        std::vector<qint64> groups;
        for (int i = 0; i < groupCount; ++i) {
            ProductGroup group;
            group.setName(QString("Group %1").arg(i));
            // The first 30 groups are top level; the rest sit inside them.
            group.setParentID(i < 30 ? 0 : groups[static_cast<size_t>(i % 30)]);
            connector.insert(group);
            groups.push_back(group.id());
        }
        for (int i = 0; i < stockCount; ++i) {
            Stock stock;
            stock.setName(QString("Warehouse %1").arg(i));
            connector.insert(stock);
            stocks.push_back(stock.id());
        }
        for (int i = 0; i < productCount; ++i) {
            Product product;
            product.setName(QString("Product %1").arg((i * 7919) % productCount));
            product.setParentID(groups[static_cast<size_t>(i % groupCount)]);
            product.setIsIntangible(i % 50 == 0);
            if (i % 2 == 0) {
                product.setMeasurementID(units[static_cast<size_t>(i % 3)]);
                product.setPackID(units[2]);
            }
            connector.insert(product);
            for (qint64 stock : stocks) {
                StockRow row;
                row.setStockID(stock);
                row.setProductID(product.id());
                row.setAmount(i % 3 == 0 ? 0 : 1 + i % 17);
                connector.insert(row);
            }
        }
        return connector.execService("COMMIT");
    }
};

Project &project()
{
    return BenchProject::shared<Project>();
}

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
    ProductViewController controller;
    ProductView view;
    view.setController(&controller);
    controller.setView(&view);
    for (auto _ : state) {
        controller.prepareProducts();
        benchmark::DoNotOptimize(view.model()->rowCount());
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

void BM_FilterForSale(benchmark::State &state)
{
    Project &data = project();
    ProductDocument sale;
    sale.setDocType(DocType::SellProduct);
    auto *warehouse = new Stock;
    warehouse->setId(data.stocks.front());
    warehouse->setName("Warehouse 0");
    sale.setStockFrom(warehouse);
    for (auto _ : state) {
        state.PauseTiming();
        ProductCatalog catalog(data.connector);
        catalog.prepareProducts();
        catalog.setDocument(&sale);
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
    ProductDocument sale;
    sale.setDocType(DocType::SellProduct);
    auto *warehouse = new Stock;
    warehouse->setId(data.stocks.front());
    warehouse->setName("Warehouse 0");
    sale.setStockFrom(warehouse);
    ProductViewController controller;
    ProductView view;
    view.setController(&controller);
    controller.setView(&view);
    for (auto _ : state) {
        state.PauseTiming();
        controller.setDocument(nullptr);
        controller.prepareProducts();
        controller.setDocument(&sale);
        state.ResumeTiming();
        controller.prepareStockAmount();
        benchmark::DoNotOptimize(view.model()->rowCount());
    }
}
BENCHMARK(BM_FilterPageForSale)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
