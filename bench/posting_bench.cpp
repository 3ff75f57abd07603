// Posting throughput: 10,000 product documents of 5 rows each and 10,000 money documents
// confirmed through the posting engine into a project with 1,000 products, 200 counterparties
// and 5 warehouses. Reports documents per second and SQL statements per posted document
// (counted with sqlite3_trace_v2 on the connector's handle). The project is made in a temporary
// folder inside the folder given (default: the system's temporary folder).
//   posting_bench [folder] [--benchmark_... options]
#include "Account.h"
#include "BenchArguments.h"
#include "BenchProject.h"
#include "Connector.h"
#include "Contragent.h"
#include "MoneyDocument.h"
#include "Params.h"
#include "PostingEngine.h"
#include "Product.h"
#include "ProductDocument.h"
#include "Stock.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int productCount = 1000;
constexpr int contragentCount = 200;
constexpr int stockCount = 5;
constexpr int productDocumentCount = 10000;
constexpr int moneyDocumentCount = 10000;
constexpr int rowsPerDocument = 5;

class BenchInputs : public PostingInputs
{
public:
    double balanceDueValue = 0;
    Decimal balanceDue() const override { return Decimal::fromDouble(balanceDueValue); }
    void showAlert(const QString &text) override
    {
        std::fprintf(stderr, "posting refused: %s", qPrintable(text));
    }
    void printLine(const QString &) const override {}
};

// Where the temporary project is made: the folder given, else the system's temporary folder.
QString g_folder = QDir::tempPath();

struct Project
{
    QTemporaryDir folder{g_folder + QStringLiteral("/posting-bench-XXXXXX")};
    Connector connector;
    std::vector<qint64> products;
    std::vector<qint64> contragents;
    std::vector<qint64> stocks;
    qint64 account = 0;

    bool create()
    {
        if (!BenchProject::createSeeded(connector, folder.path()))
            return false;
        connector.execService("BEGIN");
        for (int i = 0; i < productCount; ++i) {
            Product product;
            product.setName(QString("Product %1").arg(i));
            product.setBaseCost(1 + i % 50);
            connector.insert(product);
            products.push_back(product.id());
        }
        for (int i = 0; i < contragentCount; ++i) {
            Contragent contragent;
            contragent.setName(QString("Counterparty %1").arg(i));
            connector.insert(contragent);
            contragents.push_back(contragent.id());
        }
        for (int i = 0; i < stockCount; ++i) {
            Stock stock;
            stock.setName(QString("Warehouse %1").arg(i));
            connector.insert(stock);
            stocks.push_back(stock.id());
        }
        Account cash;
        cash.setName("Cash");
        cash.setBalance(1e9);
        connector.insert(cash);
        account = cash.id();
        return connector.execService("COMMIT");
    }
};

int traceStatement(unsigned, void *counter, void *, void *)
{
    ++*static_cast<qint64 *>(counter);
    return 0;
}

// Purchases of 10 units and sales of 5 alternate, so every sale finds the stock it needs.
std::unique_ptr<ProductDocument> productDocument(const Project &project, int index, const QDateTime &date,
                                                 BenchInputs &inputs)
{
    const bool purchase = index % 2 == 0;
    const int batch = index / 2;
    auto document = std::make_unique<ProductDocument>();
    document->setDocTypeAndTypeID(purchase ? DocType::BuyProduct : DocType::SellProduct);
    document->setInnerDate(date);
    document->setContragentID(project.contragents[batch % contragentCount]);
    const qint64 stock = project.stocks[batch % stockCount];
    purchase ? document->setStockToID(stock) : document->setStockFromID(stock);
    double total = 0;
    for (int r = 0; r < rowsPerDocument; ++r) {
        auto *row = new ProductDocumentRow;
        auto product = std::make_unique<Product>();
        product->setId(project.products[(batch * rowsPerDocument + r) % productCount]);
        row->insertProduct(product.release());
        row->setAmount(purchase ? 10 : 5);
        row->setPriceCost(purchase ? 4 : 6);
        total += row->priceCostSum();
        document->appendRow(row);
    }
    inputs.balanceDueValue = total;
    return document;
}

std::unique_ptr<MoneyDocument> moneyDocument(const Project &project, int index, const QDateTime &date)
{
    auto document = std::make_unique<MoneyDocument>();
    const bool receipt = index % 2 == 0;
    document->setDocTypeAndTypeID(receipt ? DocType::MoneyFromContragent : DocType::MoneyToContragent);
    document->setInnerDate(date);
    document->setDocSum(25);
    document->setContragentID(project.contragents[(index / 2) % contragentCount]);
    receipt ? document->setAccountToID(project.account) : document->setAccountFromID(project.account);
    return document;
}

void BM_ConfirmDocuments(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Project project;
        if (!project.create()) {
            state.SkipWithError("project could not be created");
            return;
        }
        RecordStore store(project.connector);
        BenchInputs inputs;
        PostingEngine engine(store, inputs);
        // A year back, one second apart: no closed month and no month closing on the way.
        const QDateTime start = QDateTime::currentDateTime().addYears(-1);
        qint64 statements = 0;
        sqlite3_trace_v2(project.connector.db(), SQLITE_TRACE_STMT, traceStatement, &statements);
        int posted = 0;
        state.ResumeTiming();

        const auto begin = std::chrono::steady_clock::now();
        for (int i = 0; i < productDocumentCount + moneyDocumentCount; ++i) {
            const QDateTime date = start.addSecs(i);
            const bool product = i % 2 == 0;
            std::unique_ptr<DocumentModel> document;
            if (product)
                document = productDocument(project, i / 2, date, inputs);
            else
                document = moneyDocument(project, i / 2, date);
            posted += engine.confirmDoc(*document) ? 1 : 0;
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();

        state.PauseTiming();
        sqlite3_trace_v2(project.connector.db(), 0, nullptr, nullptr);
        state.counters["posted"] = posted;
        state.counters["documents_per_second"] = posted / seconds;
        state.counters["statements_per_document"] = posted ? double(statements) / posted : 0;
        std::printf(
            "posted %d documents in %.2f s: %.0f documents per second, %.1f SQL statements per document\n",
            posted, seconds, posted / seconds, posted ? double(statements) / posted : 0.0);
        state.ResumeTiming();
    }
}

BENCHMARK(BM_ConfirmDocuments)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    g_folder = BenchArguments::take(argc, argv, {QStringLiteral("[folder]"), {}, {}}).path(0, g_folder);
    QDir().mkpath(g_folder);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
