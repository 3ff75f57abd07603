#include "BalanceComputation.h"
#include "ReportFixture.h"

#include "Contragent.h"
#include "ProductDocument.h"
#include "Stock.h"

#include <sqlite3.h>

using BalanceDeletedStock = ReportFixture;

// Another program deletes a warehouse and two products that hold stock, with SQL of its own; then
// this one stores a new warehouse and product. The stock is still on the shelf: the balance keeps
// its value, the deleted warehouse's line named by its number, each deleted product at the cost it
// had (Gears' last document a purchase that moved its average, Bolts' a sale), and the new
// records take no number the stock still names, so nothing moves onto them.
TEST_F(BalanceDeletedStock, StockOfRecordsDeletedElsewhereKeepsItsValue)
{
    const qint64 supplier = addContragent("Supplier");
    const qint64 main = addStock("Main");
    const qint64 old = addStock("Old Store");
    const qint64 bolts = addProduct("Bolts", 2);
    const qint64 gears = addProduct("Gears", 1);
    const auto post = [&](DocType kind, int day, qint64 from, qint64 to, qint64 product, double amount,
                          double price) {
        auto document = productDocument(kind, at(2026, 3, day));
        document->insertContragent(connector.get<Contragent>(supplier).release());
        if (from)
            document->insertStockFrom(connector.get<Stock>(from).release());
        if (to)
            document->insertStockTo(connector.get<Stock>(to).release());
        addRow(*document, product, amount, price);
        ASSERT_TRUE(confirm(*document)) << inputs.alerts.join("").toStdString();
    };
    post(DocType::BuyProduct, 2, 0, old, gears, 6, 1.5); // Gears at 1.50
    post(DocType::BuyProduct, 3, 0, main, bolts, 4, 2);
    post(DocType::BuyProduct, 4, 0, main, gears, 2, 3); // (9 + 6) / 8 = 1.875: Gears at 1.88
    post(DocType::SellProduct, 5, main, 0, bolts, 1, 5);
    ASSERT_EQ(productBaseCost(gears), 1.88);
    const QStringList before = balanceLines();
    ASSERT_TRUE(before.contains("#Products On Warehouses|21.04|0")) << before.join('\n').toStdString();
    ASSERT_TRUE(before.contains("Old Store|11.28|0")); // 6 x 1.88
    ASSERT_TRUE(before.contains("Main|9.76|0"));      // 2 x 1.88 + 3 x 2.00

    Connector other;
    ASSERT_TRUE(other.checkDB(QString::fromUtf8(sqlite3_db_filename(connector.getDB(), "main"))));
    for (const QString &sql : {QString("DELETE FROM stock WHERE id=%1").arg(old),
                               QString("DELETE FROM product WHERE id IN (%1,%2)").arg(gears).arg(bolts)})
        ASSERT_TRUE(other.execService(sql));
    ASSERT_EQ(count("product"), 0);
    QStringList expected = before;
    const qsizetype oldLine = expected.indexOf("Old Store|11.28|0");
    expected.remove(oldLine);
    // Named by its number, in the program's name order.
    expected.insert(expected.indexOf("Main|9.76|0") + 1, QString("deleted warehouse #%1|11.28|0").arg(old));
    EXPECT_EQ(balanceLines().join('\n').toStdString(), expected.join('\n').toStdString());

    const qint64 newStore = addStock("New Store");
    const qint64 drill = addProduct("Drill", 40);
    EXPECT_GT(newStore, old);
    EXPECT_GT(drill, gears);
    EXPECT_EQ(stockLevel(newStore, gears), -1);
    EXPECT_EQ(stockLevel(main, drill), -1);
    EXPECT_EQ(balanceLines().join('\n').toStdString(), expected.join('\n').toStdString());
    EXPECT_EQ(BalanceComputation::figure(connector), BalanceComputation::compute(connector)->balance);
}
