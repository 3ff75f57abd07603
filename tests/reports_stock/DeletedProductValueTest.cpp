#include "StockFixture.h"

#include "NewDocuments.h"
#include "OtherProcess.h"
#include "StockValueShown.h"
#include "StoredRecords.h"

#include <Contragent.h>
#include <PostingEngine.h>
#include <Product.h>
#include <ProductDocument.h>
#include <ProductRowsModel.h>
#include <Stock.h>
#include <StockMovements.h>

#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <random>

namespace {

// Seeded random histories of every kind of product document over three warehouses, the rows made
// by the editor's own row model: a row takes the product's cost of the moment it is entered, and a
// purchase's or an addition's the price typed. Documents wait entered, as in tabs left open, and
// are confirmed later in any order, so the costs their rows carry are of other moments than their
// posting; the history runs over a month's end, whose closing snapshots the stock.
class DeletedProductValue : public StockFixture, public testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        StockFixture::SetUp();
        // A test file needs no durability: the history's commits wait on no disk.
        ASSERT_TRUE(connector.execService(QStringLiteral("PRAGMA synchronous=OFF")));
        for (const char *name : {"North", "South", "West"})
            warehouses.append(addStock(QString::fromLatin1(name)));
        for (int n = 1; n <= 6; ++n)
            goods.append(addProduct(QStringLiteral("Goods %1").arg(n), 0, cents(100, 4000)));
        service = storedNamed<Product>(connector, QStringLiteral("Service"), [](Product &product) {
            product.setIsIntangible(true);
            product.setPriceCost(50);
        });
    }

    // A whole number of cents from `low` to `high`, as money.
    double cents(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random) / 100.0; }
    template <class T> const T &any(const QList<T> &items)
    {
        return items.at(std::uniform_int_distribution<qsizetype>(0, items.size() - 1)(random));
    }

    // A document of a kind drawn at random, its rows entered now through the row model.
    std::unique_ptr<ProductDocument> enter()
    {
        static const QList<DocType> kinds = {
            DocType::BuyProduct,  DocType::AddProduct,    DocType::SellProduct,    DocType::Return,
            DocType::MoveProduct, DocType::DeleteProduct, DocType::SellIntangibles};
        const DocType kind = any(kinds);
        auto document = newDocument<ProductDocument>(kind, at(2026, 1, 1));
        document->insertContragent(connector.get<Contragent>(contragent).release());
        const qint64 from = any(warehouses);
        qint64 to = any(warehouses);
        while (kind == DocType::MoveProduct && to == from)
            to = any(warehouses);
        if (StockMovements::isIssue(kind) || kind == DocType::SellIntangibles)
            document->insertStockFrom(connector.get<Stock>(from).release());
        if (StockMovements::isReceipt(kind))
            document->insertStockTo(connector.get<Stock>(to).release());
        ProductRowsModel rows;
        rows.setDocument(document.get());
        QList<qint64> chosen = kind == DocType::SellIntangibles ? QList<qint64>{service} : goods;
        std::shuffle(chosen.begin(), chosen.end(), random);
        chosen.resize(std::min<qsizetype>(chosen.size(), std::uniform_int_distribution<int>(1, 3)(random)));
        for (const qint64 id : std::as_const(chosen)) {
            EXPECT_TRUE(rows.addProduct(*connector.get<Product>(id)));
            const int row = rows.rowCount() - 1;
            // What leaves is drawn smaller than what comes, so that most issues find the stock.
            rows.setData(rows.index(row, ProductRowsModel::column(QStringLiteral("amount"))),
                         QString::number(cents(25, StockMovements::isIssue(kind) ? 800 : 3000)));
            if (std::bernoulli_distribution(0.7)(random))
                rows.setData(rows.index(row, ProductRowsModel::column(QStringLiteral("price"))),
                             QString::number(cents(50, 6000)));
        }
        return document;
    }

    // Confirms the document dated `date`; false when posting refused it (stock short, say).
    bool confirmAt(ProductDocument &document, const QDateTime &date)
    {
        document.setInnerDate(date);
        inputs.fixed.setNow(date.addSecs(60));
        inputs.alerts.clear();
        PostingEngine engine(store, inputs);
        return engine.confirmDoc(document);
    }

    std::mt19937 random{static_cast<std::mt19937::result_type>(GetParam())};
    QList<qint64> warehouses;
    QList<qint64> goods;
    qint64 service = 0;
};

} // namespace

// Each product in turn, in random order, is deleted by another program with SQL of its own while
// this one has the file open: just before and just after, the stock report (now, and at an instant
// in the middle of the history) and the balance with its header figure show the same quantities and
// values, whatever the product's rows hold.
TEST_P(DeletedProductValue, AProductDeletedElsewhereKeepsTheQuantityAndValueItsStockHad)
{
    std::vector<std::unique_ptr<ProductDocument>> open;
    QDateTime date = at(2026, 1, 5, 9);
    int confirmed = 0;
    for (int step = 0; step < 160; ++step) {
        if (open.size() < 4 && (open.empty() || std::bernoulli_distribution(0.5)(random))) {
            open.push_back(enter());
            continue;
        }
        const auto waiting =
            open.begin() + std::uniform_int_distribution<qsizetype>(0, open.size() - 1)(random);
        date = date.addSecs(std::uniform_int_distribution<int>(3600, 86400)(random));
        confirmed += confirmAt(**waiting, date) ? 1 : 0;
        open.erase(waiting);
    }
    ASSERT_GT(confirmed, 40);
    ASSERT_GT(date, at(2026, 2, 1, 0)) << "the history runs over a month's closing";

    const QList<QDateTime> instants = {date.addDays(1), at(2026, 1, 20)};
    const QString path = QString::fromUtf8(sqlite3_db_filename(connector.getDB(), "main"));
    QList<qint64> order = goods;
    std::shuffle(order.begin(), order.end(), random);
    int held = 0;
    for (const qint64 product : std::as_const(order)) {
        SCOPED_TRACE(QStringLiteral("product #%1").arg(product).toStdString());
        QList<QStringList> before;
        for (const QDateTime &instant : instants)
            before.append(StockValueShown::of(connector, product, instant));
        held += before.first().filter(QStringLiteral("report: warehouse")).isEmpty() ? 0 : 1;
        {
            OtherProcess other(path);
            ASSERT_TRUE(other.isOpen());
            ASSERT_TRUE(other.connector().execService(
                QStringLiteral("DELETE FROM product WHERE id=%1").arg(product)));
        }
        for (qsizetype i = 0; i < instants.size(); ++i) {
            SCOPED_TRACE(instants.at(i).toString(Qt::ISODate).toStdString());
            EXPECT_EQ(StockValueShown::of(connector, product, instants.at(i)).join('\n').toStdString(),
                      before.at(i).join('\n').toStdString());
        }
    }
    EXPECT_GT(held, 0) << "some product holds stock when it is deleted";
}

INSTANTIATE_TEST_SUITE_P(Seeds, DeletedProductValue, testing::Range(1, 9));
