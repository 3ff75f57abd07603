#include "ProjectFixture.h"

#include "Account.h"
#include "Contragent.h"
#include "Function.h"
#include "Manager.h"
#include "Product.h"
#include "ProjectSeed.h"
#include "Property.h"
#include "RecordCopy.h"
#include "Stock.h"
#include "StockHistory.h"

#include "KeyValue.h"
#include "MappedFields.h"

#include <QMap>

using namespace MappedFields;

namespace {

QList<const QMetaObject *> modelClasses()
{
    return ProjectSeed::tableClasses({});
}

} // namespace

class RecordStorage : public ProjectFixture
{
};

TEST_F(RecordStorage, EveryRecordStoresReadsBackAndUpdates)
{
    createTables(modelClasses());
    for (const QMetaObject *recordClass : modelClasses()) {
        SCOPED_TRACE(recordClass->className());
        const Fields fields = MappedFields::of(m_connector, *recordClass);
        ASSERT_FALSE(fields.isEmpty());
        std::unique_ptr<QObject> record(KeyValue::newInstance(*recordClass));
        ASSERT_TRUE(fill(*record, fields, 1));
        ASSERT_EQ(m_connector.insert(*record), 1);
        const qint64 id = KeyValue::value(*record, QStringLiteral("id")).toLongLong();
        ASSERT_GT(id, 0);
        expectStored(m_connector.get(*recordClass, id).get(), fields, 1);

        ASSERT_TRUE(fill(*record, fields, 2));
        ASSERT_EQ(m_connector.update(*record), 1);
        expectStored(m_connector.get(*recordClass, id).get(), fields, 2);
    }
}

TEST_F(RecordStorage, MappingListsKeepEveryValueTheProgramEdits)
{
    const QMap<QString, QStringList> required = {
        {"Params",
         {"version",
          "showCurrentBalance",
          "reportPeriod",
          "defaultCurrency",
          "lastCurrencyUpdate",
          "maxDeferment",
          "printCompanyLogo",
          "pathToLogo",
          "useVAT",
          "useGST",
          "vatRate",
          "gstRate",
          "vatNumber",
          "useVATNo",
          "companyName",
          "companyAddress",
          "companyCity",
          "companyPhone",
          "companyMail",
          "companyDomain",
          "bankAccountName",
          "bankAccountNumber",
          "bankName",
          "bankAddress",
          "bankIBAN",
          "bankSWIFT",
          "printBankDetails",
          "lastPeriodSaved"}},
        {"Currency", {"code", "rate"}},
        {"Menu", {"name", "parentID", "isHidden"}},
        {"Measurement", {"name", "shorthand", "isHidden"}},
        {"Function", {"name", "isHidden", "salary"}},
        {"AccountType", {"name", "descriptionString", "isHidden"}},
        {"ExpendType", {"name", "parentID"}},
        {"Expend", {"name", "parentID", "descriptionString", "isConstant", "isHidden"}},
        {"Manager", {"name", "functionID", "balance", "isHidden"}},
        {"Stock", {"name", "address", "managerID", "isDefault", "isHidden"}},
        {"Account", {"name", "accountTypeID", "currencyID", "balance", "isDefault", "isHidden"}},
        {"Product",
         {"name", "parentID", "descriptionString", "isHidden", "isIntangible", "measurementID", "packID",
          "packAmount", "baseCost", "priceCost", "vatRate", "gstRate"}},
        {"ProductGroup", {"name", "parentID", "descriptionString", "isHidden"}},
        {"Contragent",
         {"name", "parentID", "isHidden", "parentContragentID", "managerID", "discount", "balance",
          "deferment", "address", "city", "contactPerson", "phone", "mail", "vatNumber", "comment"}},
        {"ContragentGroup", {"name", "parentID", "isHidden"}},
        {"DocumentNumber", {"docTypeID", "docNumber"}},
        {"StockRow", {"stockID", "productID", "amount", "amountReserved"}},
        {"DeleteBasis", {"name"}},
        {"Property",
         {"name", "date", "baseCost", "currentCost", "isAmortized", "amortizationPeriod", "descriptionString",
          "soldDate"}},
        {"StockHistory", {"date", "stockID", "productID", "amount", "amountReserved"}},
    };
    ASSERT_EQ(required.size(), modelClasses().size());
    for (const QMetaObject *recordClass : modelClasses()) {
        const QString name = KeyValue::plainClassName(*recordClass);
        QStringList mapped;
        for (const Field &field : MappedFields::of(m_connector, *recordClass))
            mapped << field.property;
        for (const QString &key : required.value(name))
            EXPECT_TRUE(mapped.contains(key)) << name.toStdString() << " lacks " << key.toStdString();
    }
}

TEST_F(RecordStorage, TablesHaveTheColumnsTheProgramsStatementsName)
{
    createTables(modelClasses());
    const QMap<QString, QStringList> fixed = {
        {"params", {"id"}},
        {"document_number", {"id", "doc_type_id"}},
        {"menu", {"id", "parent_id"}},
        {"contragent", {"id", "name", "is_hidden", "balance", "manager_id"}},
        {"contragent_group", {"id", "name"}},
        {"manager", {"id", "is_hidden", "balance"}},
        {"product", {"id", "name", "group_id", "pack_amount", "measurement_id"}},
        {"product_group", {"id"}},
        {"measurement", {"id", "shorthand"}},
        {"stock", {"id", "is_hidden"}},
        {"expend", {"id", "name"}},
        {"expend_type", {"id", "name"}},
        {"account", {"id", "is_hidden", "currency_id"}},
        {"currency", {"id"}},
        {"property", {"id", "sold_date", "current_cost"}},
        {"stock_row", {"id", "stock_id", "product_id"}},
        {"stock_history", {"id", "date", "stock_id", "product_id"}},
    };
    for (auto it = fixed.cbegin(); it != fixed.cend(); ++it) {
        const QStringList columns = columnsOf(it.key());
        for (const QString &column : it.value())
            EXPECT_TRUE(columns.contains(column)) << it.key().toStdString() << "." << column.toStdString();
    }
    // The sales report joins products to their units by these names.
    EXPECT_TRUE(scalar("SELECT count(*) FROM (SELECT product.id, product.name, measurement.shorthand, "
                       "product.group_id, product.pack_amount FROM product LEFT JOIN measurement ON "
                       "product.measurement_id=measurement.id)")
                    .isValid());
}

TEST_F(RecordStorage, ProgramConditionsSelectTheRightRows)
{
    createTables(modelClasses());
    auto insertContragent = [this](const char *name, double balance, bool hidden, qint64 managerID) {
        Contragent c;
        c.setName(QString::fromLatin1(name));
        c.setBalance(balance);
        c.setIsHidden(hidden);
        c.setManagerID(managerID);
        ASSERT_EQ(m_connector.insert(c), 1);
    };
    insertContragent("Owed", 5, false, 3);
    insertContragent("Even", 0, false, 3);
    insertContragent("Hidden debtor", -3, true, 0);
    insertContragent("Debtor", -2.5, false, 0);

    auto names = [](const auto &records) {
        QStringList list;
        for (const auto &record : records)
            list << record->name();
        return list;
    };
    EXPECT_EQ(names(m_connector.freeSQL<Contragent>(
                  QStringLiteral("WHERE is_hidden=? AND (balance>? OR balance<?)"), {0, 0, 0})),
              QStringList({"Owed", "Debtor"}));
    EXPECT_EQ(names(m_connector.freeSQL<Contragent>(QStringLiteral("WHERE manager_id=?"), {3})),
              QStringList({"Owed", "Even"}));
    EXPECT_EQ(names(m_connector.freeSQL<Contragent>(QStringLiteral("WHERE (id=? OR id=?) ORDER BY name ASC"),
                                                    {4, 1})),
              QStringList({"Debtor", "Owed"}));

    Property inUse, sold, writtenDown;
    inUse.setCurrentCost(10);
    sold.setCurrentCost(10);
    sold.setSoldDate(1000);
    writtenDown.setCurrentCost(0);
    for (Property *asset : {&inUse, &sold, &writtenDown})
        ASSERT_EQ(m_connector.insert(*asset), 1);
    EXPECT_EQ(m_connector.freeSQL<Property>(QStringLiteral("WHERE sold_date=?"), {0}).size(), 2u);
    EXPECT_EQ(
        m_connector.freeSQL<Property>(QStringLiteral("WHERE sold_date=? AND current_cost>?"), {0, 0}).size(),
        1u);

    StockRow row;
    row.setStockID(2);
    row.setProductID(7);
    row.setAmount(3.5);
    ASSERT_EQ(m_connector.insert(row), 1);
    const auto rows =
        m_connector.freeSQL<StockRow>(QStringLiteral("WHERE stock_id=? AND product_id=?"), {2, 7});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->amount(), 3.5);
    EXPECT_TRUE(
        m_connector.freeSQL<StockRow>(QStringLiteral("WHERE stock_id=? AND product_id=?"), {7, 2}).empty());

    StockHistory copy;
    copy.setDate(86400);
    copy.setStockID(2);
    copy.setProductID(7);
    ASSERT_EQ(m_connector.insert(copy), 1);
    EXPECT_EQ(m_connector
                  .freeSQL<StockHistory>(QStringLiteral("WHERE date=? AND stock_id=? AND product_id=?"),
                                         {86400, 2, 7})
                  .size(),
              1u);
}

TEST_F(RecordStorage, ReadingFillsTheRelatedRecords)
{
    createTables(modelClasses());
    Function driver;
    driver.setName(QStringLiteral("Driver"));
    ASSERT_EQ(m_connector.insert(driver), 1);
    Manager ann;
    ann.setName(QStringLiteral("Ann"));
    ann.setFunctionID(driver.id());
    ASSERT_EQ(m_connector.insert(ann), 1);
    Contragent buyer;
    buyer.setManagerID(ann.id());
    ASSERT_EQ(m_connector.insert(buyer), 1);
    Stock store;
    store.setManagerID(ann.id());
    ASSERT_EQ(m_connector.insert(store), 1);
    Measurement kg, box;
    kg.setShorthand(QStringLiteral("kg"));
    box.setShorthand(QStringLiteral("box"));
    ASSERT_EQ(m_connector.insert(kg), 1);
    ASSERT_EQ(m_connector.insert(box), 1);
    Product apples;
    apples.setMeasurementID(kg.id());
    apples.setPackID(box.id());
    ASSERT_EQ(m_connector.insert(apples), 1);
    AccountType bank;
    bank.setName(QStringLiteral("Bank"));
    ASSERT_EQ(m_connector.insert(bank), 1);
    Account account;
    account.setAccountTypeID(bank.id());
    ASSERT_EQ(m_connector.insert(account), 1);

    const auto employee = m_connector.get<Manager>(ann.id());
    ASSERT_TRUE(employee);
    EXPECT_EQ(employee->functionName(), QStringLiteral("Driver"));
    EXPECT_EQ(employee->function()->parent(), employee.get());
    const auto counterparty = m_connector.get<Contragent>(buyer.id());
    ASSERT_TRUE(counterparty);
    EXPECT_EQ(counterparty->managerName(), QStringLiteral("Ann"));
    EXPECT_EQ(counterparty->manager()->functionName(), QStringLiteral("Driver"));
    EXPECT_EQ(m_connector.get<Stock>(store.id())->managerName(), QStringLiteral("Ann"));
    const auto product = m_connector.get<Product>(apples.id());
    ASSERT_TRUE(product);
    EXPECT_EQ(product->measurementName(), QStringLiteral("kg"));
    EXPECT_EQ(product->packName(), QStringLiteral("box"));
    EXPECT_EQ(m_connector.get<Account>(account.id())->accountTypeName(), QStringLiteral("Bank"));
}

TEST_F(RecordStorage, RelatedRecordsAreNotWrittenWithTheirOwner)
{
    createTables(modelClasses());
    Manager ann;
    ann.function()->setName(QStringLiteral("Invented"));
    ASSERT_EQ(m_connector.insert(ann), 1);
    EXPECT_EQ(scalar("SELECT count(*) FROM job_position").toLongLong(), 0);
}

TEST_F(RecordStorage, RelationsNobodyAskedForBehaveAsPlaceholdersAndKeepTheirIds)
{
    createTables(modelClasses());
    Manager ann;
    ann.setName(QStringLiteral("Ann"));
    ann.setFunctionID(77); // no such position
    ASSERT_EQ(m_connector.insert(ann), 1);
    Contragent lost, served;
    lost.setManagerID(999); // no such employee
    served.setManagerID(ann.id());
    ASSERT_EQ(m_connector.insert(lost), 1);
    ASSERT_EQ(m_connector.insert(served), 1);
    Product apples;
    apples.setMeasurementID(55); // no such unit
    ASSERT_EQ(m_connector.insert(apples), 1);

    // Read together (relations in sets) and one by one: a missing relation is a blank one.
    for (const auto &read : m_connector.freeSQL<Contragent>(QStringLiteral("ORDER BY id"))) {
        const std::unique_ptr<Contragent> alone = m_connector.get<Contragent>(read->id());
        for (Contragent *counterparty : {read.get(), alone.get()}) {
            ASSERT_NE(counterparty->manager(), nullptr);
            EXPECT_EQ(counterparty->manager(), counterparty->manager());
            EXPECT_EQ(counterparty->manager()->parent(), counterparty);
            EXPECT_EQ(counterparty->manager()->functionName(), Function().name());
        }
    }
    const auto lostRead = m_connector.get<Contragent>(lost.id());
    EXPECT_EQ(lostRead->managerName(), QString());
    EXPECT_EQ(lostRead->manager()->id(), 0);
    EXPECT_EQ(lostRead->managerID(), 999);
    const auto applesRead = m_connector.get<Product>(apples.id());
    EXPECT_EQ(applesRead->measurementName(), QString());
    EXPECT_EQ(applesRead->measurement()->id(), 0);
    EXPECT_EQ(applesRead->stockRow()->parent(), applesRead.get());

    // A copy of a record whose relation was never asked for copies the related record too.
    const std::unique_ptr<Contragent> copy = RecordCopy::copyOf(*m_connector.get<Contragent>(served.id()));
    EXPECT_EQ(copy->managerID(), ann.id());
    EXPECT_EQ(copy->managerName(), QStringLiteral("Ann"));
    EXPECT_EQ(copy->manager()->parent(), copy.get());

    // A write of a record whose relation was never asked for stores the id it had.
    const std::unique_ptr<Contragent> renamed = m_connector.get<Contragent>(lost.id());
    renamed->setName(QStringLiteral("Renamed"));
    ASSERT_EQ(m_connector.update(*renamed), 1);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT manager_id FROM contragent WHERE id=%1").arg(lost.id())).toLongLong(),
        999);
    Contragent fresh;
    fresh.setManagerID(ann.id());
    ASSERT_EQ(m_connector.insert(fresh), 1);
    EXPECT_EQ(m_connector.get<Contragent>(fresh.id())->managerName(), QStringLiteral("Ann"));
    EXPECT_EQ(scalar("SELECT count(*) FROM manager").toLongLong(), 1);
}
