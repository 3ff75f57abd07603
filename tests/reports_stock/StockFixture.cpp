#include "StockFixture.h"

#include "NewDocuments.h"
#include "StockOnDate.h"
#include "StoredRecords.h"
#include "TestProject.h"

#include <Contragent.h>
#include <Measurement.h>
#include <Params.h>
#include <PostingEngine.h>
#include <Product.h>
#include <ProductDocument.h>
#include <ProductDocumentRow.h>
#include <ProductGroup.h>
#include <Stock.h>
#include <StockHistory.h>
#include <StockRow.h>

namespace {

std::unique_ptr<ProductDocument> document(Connector &connector, DocType kind, const QDateTime &date,
                                          qint64 stockFrom, qint64 stockTo, qint64 contragent,
                                          const StockFixture::Rows &rows)
{
    auto made = newDocument<ProductDocument>(kind, date);
    made->insertContragent(connector.get<Contragent>(contragent).release());
    if (stockFrom)
        made->insertStockFrom(connector.get<Stock>(stockFrom).release());
    if (stockTo)
        made->insertStockTo(connector.get<Stock>(stockTo).release());
    for (const auto &[productID, amount] : rows) {
        auto *row = new ProductDocumentRow;
        row->insertProduct(connector.get<Product>(productID).release());
        row->setAmount(amount);
        // Bought at what it is worth, a purchase keeps the product's base cost.
        row->setPriceCost(row->product()->baseCost());
        made->appendRow(row);
    }
    return made;
}

} // namespace

void StockFixture::SetUp()
{
    ASSERT_TRUE(TestProject::openSeeded(connector, TestProject::freshPath()));
    auto params = connector.get<Params>(1);
    params->setLastPeriodSaved(202512);
    ASSERT_EQ(connector.update(*params), 1);
    contragent = storedContragent(connector, QStringLiteral("Partner"));
    ASSERT_NE(contragent, 0);
}

QTimeZone StockFixture::zone()
{
    return QTimeZone("Europe/Berlin");
}

QDateTime StockFixture::at(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), zone());
}

qint64 StockFixture::addStock(const QString &name)
{
    return storedNamed<Stock>(connector, name);
}

qint64 StockFixture::addGroup(const QString &name, qint64 parentID)
{
    return storedUnder<ProductGroup>(connector, name, parentID);
}

qint64 StockFixture::addProduct(const QString &name, qint64 groupID, double baseCost, const QString &unit)
{
    Measurement measurement;
    measurement.setShorthand(unit);
    const qint64 measurementID = stored(connector, measurement);
    return storedNamed<Product>(connector, name, [=](Product &product) {
        product.setParentID(groupID);
        product.setBaseCost(baseCost);
        product.setMeasurementID(measurementID);
    });
}

void StockFixture::post(DocType kind, const QDateTime &date, qint64 stockFrom, qint64 stockTo,
                        const Rows &rows)
{
    ASSERT_TRUE(confirm(kind, date, stockFrom, stockTo, rows)) << inputs.alerts.join(QString()).toStdString();
}

bool StockFixture::confirm(DocType kind, const QDateTime &date, qint64 stockFrom, qint64 stockTo,
                           const Rows &rows)
{
    inputs.fixed.setNow(date.addSecs(60));
    inputs.alerts.clear();
    auto made = document(connector, kind, date, stockFrom, stockTo, contragent, rows);
    PostingEngine engine(store, inputs);
    return engine.confirmDoc(*made);
}

void StockFixture::storeDraft(DocType kind, const QDateTime &date, qint64 stockFrom, qint64 stockTo,
                              const Rows &rows)
{
    auto made = document(connector, kind, date, stockFrom, stockTo, contragent, rows);
    ASSERT_EQ(connector.insert(*made), 1);
}

int StockFixture::snapshotCount()
{
    return static_cast<int>(connector.freeSQL<StockHistory>().size());
}

QString StockFixture::reported(qint64 productID, const QDateTime &instant)
{
    for (const StockFigures::Product &product :
         StockOnDate(connector).prepareReportData(instant, {}).products) {
        if (product.id == productID)
            return product.amounts.value(0).toString() + " / " + product.sums.value(0).toString();
    }
    return "none";
}

QString StockFixture::shelf(qint64 stockID, qint64 productID, double cost)
{
    double amount = 0;
    for (const auto &level :
         connector.freeSQL<StockRow>("WHERE stock_id=? AND product_id=?", {stockID, productID}))
        amount += level->amount();
    return QString::number(amount) + " / " + QString::number(amount * cost);
}

void StockFixture::addCatalog()
{
    annex = addStock("Annex");
    main = addStock("Main");
    yard = addStock("Yard");
    tools = addGroup("Tools");
    handTools = addGroup("Hand tools", tools);
    fasteners = addGroup("Fasteners");
    hammer = addProduct("Hammer", handTools, 10);
    nails = addProduct("Nails", fasteners, 0.5, "kg");
    saw = addProduct("Saw", handTools, 25);
    glue = addProduct("Glue", 0, 0);
}

void StockFixture::postMonths()
{
    post(DocType::BuyProduct, at(2026, 1, 10), 0, main, {{hammer, 10}, {nails, 100}});
    post(DocType::MoveProduct, at(2026, 1, 20), main, annex, {{hammer, 4}});
    post(DocType::SellProduct, at(2026, 1, 25), main, 0, {{nails, 30.25}});
    post(DocType::BuyProduct, at(2026, 2, 1, 0), 0, annex, {{saw, 5}});
    post(DocType::SellProduct, at(2026, 2, 10), annex, 0, {{hammer, 2}});
    post(DocType::AddProduct, at(2026, 2, 12), 0, main, {{glue, 3}});
    // A sale of intangibles moves no stock, not even one of goods that an earlier version confirmed
    // (this version refuses goods there).
    storeDraft(DocType::SellIntangibles, at(2026, 2, 13), main, 0, {{nails, 7}});
    connector.freeSQL<ProductDocument>("UPDATE product_doc SET is_confirmed=1 WHERE doc_type_id=?",
                                       {DocType(DocType::SellIntangibles).rawValue()}, true);
    post(DocType::Return, at(2026, 2, 14), 0, main, {{hammer, 1}});
    post(DocType::DeleteProduct, at(2026, 2, 15), main, 0, {{nails, 0.75}});
    storeDraft(DocType::SellProduct, at(2026, 2, 16), main, 0, {{hammer, 1}});
}
