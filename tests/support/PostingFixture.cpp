#include "PostingFixture.h"

#include "Account.h"
#include "Contragent.h"
#include "ContragentGroup.h"
#include "DeleteBasis.h"
#include "DocumentNumber.h"
#include "Expend.h"
#include "ExpendType.h"
#include "Function.h"
#include "Manager.h"
#include "Measurement.h"
#include "MoneyDocument.h"
#include "NewDocuments.h"
#include "NotificationCenter.h"
#include "Params.h"
#include "PostingEngine.h"
#include "Product.h"
#include "ProductDocument.h"
#include "ProductGroup.h"
#include "Property.h"
#include "PropertyDocument.h"
#include "Stock.h"
#include "StockHistory.h"
#include "StockRow.h"
#include "StoredRecords.h"
#include "TestProject.h"

#include <sqlite3.h>

TestInputs::TestInputs(const QDateTime &now) : fixedClock(now, ClockZone::of(now)) {}

NotificationLog::NotificationLog()
{
    for (const char *name :
         {"AccountBalanceChangedNotification", "BalanceChangedNotification",
          "ContragentBalanceChangedNotification", "DocWithContragentChangedNotification",
          "ExpendDocChangedNotification", "ManagerBalanceChangedNotification", "MoneyDocChangedNotification",
          "ProductAmountChangedNotification", "ProductBaseCostChangedNotification",
          "ProductDocChangedNotification", "PropertiesChangedNotification"}) {
        m_subscriptions.push_back(NotificationCenter::defaultCenter().observe(
            QString::fromLatin1(name), [this](const Notification &posted) {
                names.append(posted.name);
                objects.append(posted.object);
            }));
    }
}

QTimeZone PostingFixture::zone()
{
    return QTimeZone("Europe/Berlin");
}

QDateTime PostingFixture::at(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), zone());
}

void PostingFixture::SetUp()
{
    ASSERT_TRUE(connector.createDBWithPath(TestProject::freshPath()));
    // A test file needs no durability; this keeps each test's writes from waiting on the disk.
    execSql("PRAGMA synchronous=OFF");
    execSql("PRAGMA journal_mode=MEMORY");
    ASSERT_TRUE(TestProject::createTables(
        connector, {&Params::staticMetaObject,          &DocumentNumber::staticMetaObject,
                    &Contragent::staticMetaObject,      &ContragentGroup::staticMetaObject,
                    &Manager::staticMetaObject,         &Function::staticMetaObject,
                    &Account::staticMetaObject,         &Expend::staticMetaObject,
                    &ExpendType::staticMetaObject,      &Product::staticMetaObject,
                    &ProductGroup::staticMetaObject,    &Measurement::staticMetaObject,
                    &Stock::staticMetaObject,           &StockRow::staticMetaObject,
                    &StockHistory::staticMetaObject,    &Property::staticMetaObject,
                    &DeleteBasis::staticMetaObject,     &MoneyDocument::staticMetaObject,
                    &ProductDocument::staticMetaObject, &ProductDocumentRow::staticMetaObject,
                    &PropertyDocument::staticMetaObject}));
    Params params;
    params.setLastPeriodSaved(20262);
    ASSERT_EQ(connector.insert(params), 1);
    for (int kind = 1; kind <= 49; ++kind) {
        DocumentNumber number;
        number.setDocTypeID(kind);
        ASSERT_EQ(connector.insert(number), 1);
    }
}

qint64 PostingFixture::addContragent(const QString &name, double balance)
{
    return storedContragent(connector, name, {.balance = balance});
}

qint64 PostingFixture::addEmployee(const QString &name, double balance)
{
    return storedEmployee(connector, name, {.balance = balance});
}

qint64 PostingFixture::addAccount(const QString &name, double balance)
{
    return storedAccount(connector, name, {.balance = balance});
}

qint64 PostingFixture::addStock(const QString &name)
{
    return storedNamed<Stock>(connector, name);
}

qint64 PostingFixture::addProduct(const QString &name, double baseCost, bool intangible)
{
    return storedNamed<Product>(connector, name, [=](Product &p) {
        p.setBaseCost(baseCost);
        p.setIsIntangible(intangible);
    });
}

qint64 PostingFixture::setStockLevel(qint64 stockID, qint64 productID, double amount, double reserved)
{
    return storedStockLevel(connector, stockID, productID, amount, reserved);
}

qint64 PostingFixture::addAsset(const QString &name, double currentCost, qint64 soldDate)
{
    return storedNamed<Property>(connector, name, [=](Property &asset) {
        asset.setCurrentCost(currentCost);
        asset.setSoldDate(soldDate);
    });
}

qint64 PostingFixture::addDepreciatedAsset(const QString &name, double baseCost, double currentCost,
                                           qint64 months, qint64 soldDate)
{
    return storedNamed<Property>(connector, name, [=](Property &asset) {
        asset.setBaseCost(baseCost);
        asset.setCurrentCost(currentCost);
        asset.setAmortizationPeriod(months);
        asset.setIsAmortized(true);
        asset.setSoldDate(soldDate);
    });
}

void PostingFixture::setLastPeriodSaved(qint64 mark)
{
    auto params = connector.get<Params>(1);
    params->setLastPeriodSaved(mark);
    connector.update(*params);
}

double PostingFixture::contragentBalance(qint64 id)
{
    return connector.get<Contragent>(id)->balance();
}

double PostingFixture::employeeBalance(qint64 id)
{
    return connector.get<Manager>(id)->balance();
}

double PostingFixture::accountBalance(qint64 id)
{
    return connector.get<Account>(id)->balance();
}

double PostingFixture::productBaseCost(qint64 id)
{
    return connector.get<Product>(id)->baseCost();
}

double PostingFixture::stockLevel(qint64 stockID, qint64 productID)
{
    auto levels =
        connector.freeSQL<StockRow>(QString("WHERE stock_id=? AND product_id=?"), {stockID, productID});
    return levels.empty() ? -1 : levels.front()->amount();
}

qint64 PostingFixture::counter(DocType kind)
{
    return connector.freeSQL<DocumentNumber>(QString("WHERE doc_type_id=?"), {kind.rawValue()})
        .front()
        ->docNumber();
}

qint64 PostingFixture::lastPeriodSaved()
{
    return connector.get<Params>(1)->lastPeriodSaved();
}

void PostingFixture::execSql(const QString &sql)
{
    char *error = nullptr;
    sqlite3_exec(connector.db(), qPrintable(sql), nullptr, nullptr, &error);
    EXPECT_EQ(error, nullptr) << error;
    sqlite3_free(error);
}

void PostingFixture::failWrites(const QString &table, const QString &operation)
{
    execSql(QString("CREATE TRIGGER fail_%1_%2 BEFORE %2 ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(table, operation));
}

void PostingFixture::allowWrites(const QString &table, const QString &operation)
{
    execSql(QString("DROP TRIGGER fail_%1_%2").arg(table, operation));
}

int PostingFixture::count(const QString &table)
{
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(connector.db(), qPrintable("SELECT count(*) FROM " + table), -1, &statement, nullptr);
    sqlite3_step(statement);
    const int rows = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    return rows;
}

std::unique_ptr<MoneyDocument> PostingFixture::moneyDocument(DocType kind, double sum, const QDateTime &date)
{
    auto document = newDocument<MoneyDocument>(kind, date);
    document->setDocSum(sum);
    return document;
}

std::unique_ptr<ProductDocument> PostingFixture::productDocument(DocType kind, const QDateTime &date)
{
    return newDocument<ProductDocument>(kind, date);
}

void PostingFixture::addRow(ProductDocument &document, qint64 productID, double amount, double price)
{
    auto *row = new ProductDocumentRow;
    row->insertProduct(connector.get<Product>(productID).release());
    row->setAmount(amount);
    row->setPriceCost(price);
    row->setDocID(document.id());
    document.appendRow(row);
}

std::unique_ptr<PropertyDocument> PostingFixture::propertyDocument(DocType kind, const QDateTime &date)
{
    return newDocument<PropertyDocument>(kind, date);
}

qint64 PostingFixture::addOpenDocument(const OpenDocument &open)
{
    std::unique_ptr<DocumentModel> document = newDocumentOfKind(open.kind, open.date);
    if (auto *property = qobject_cast<PropertyDocument *>(document.get()))
        property->setPropertyID(open.asset);
    document->setContragentID(open.contragent);
    document->setConfirmed(true);
    document->setDocSum(open.sum);
    document->setLeftToPay(open.left);
    document->setDocNumber(open.number);
    document->setPayToDate(open.due.toSecsSinceEpoch());
    connector.insert(*document);
    return document->id();
}

bool PostingFixture::confirm(DocumentModel &document)
{
    PostingEngine engine(store, inputs);
    return engine.confirmDoc(document);
}
