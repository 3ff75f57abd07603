#include "Account.h"
#include "AccountType.h"
#include "Contragent.h"
#include "ContragentGroup.h"
#include "Currency.h"
#include "DeleteBasis.h"
#include "DocumentNumber.h"
#include "Expend.h"
#include "ExpendType.h"
#include "Function.h"
#include "Manager.h"
#include "Menu.h"
#include "Params.h"
#include "Product.h"
#include "ProductGroup.h"
#include "Property.h"
#include "RecordColumn.h"
#include "Stock.h"
#include "StockHistory.h"

#include <QMetaProperty>

#include <gtest/gtest.h>

#include <memory>

namespace {

bool isEmptyText(const QVariant &answer)
{
    return answer.typeId() == QMetaType::QString && answer.toString().isEmpty();
}

// Each record answers its own identifiers; everything else, "id" included, is the empty text.
struct AnswerCase
{
    std::shared_ptr<ModelsProtocol> record;
    QStringList answered;
    QStringList empty;
};

// Gives every text property of the record and of the records it owns a non-empty value.
void fillTexts(QObject &object)
{
    const QMetaObject *meta = object.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.isWritable() && property.typeId() == QMetaType::QString)
            property.write(&object, QStringLiteral("text"));
    }
    for (QObject *owned : static_cast<const QObject &>(object).children())
        fillTexts(*owned);
}

} // namespace

TEST(ColumnAnswers, RecordsAnswerTheirOwnIdentifiersOnly)
{
    auto withId = [](auto record) {
        record->setId(9);
        return std::shared_ptr<ModelsProtocol>(record);
    };
    const AnswerCase cases[] = {
        {withId(new Manager),
         {"name", "hidden", "function", "selected", "balance"},
         {"id", "isHidden", "Name"}},
        {withId(new Function), {"name", "salary", "hidden"}, {"id", "isHidden"}},
        {withId(new Contragent),
         {"name", "parentID", "managerName", "balance", "hidden", "selected"},
         {"id", "discount", "isHidden"}},
        {withId(new ContragentGroup),
         {"name", "parentID", "hidden", "selected"},
         {"id", "balance", "managerName"}},
        {withId(new Product),
         {"name", "parentID", "description", "hidden", "selected", "imageName", "measurementID",
          "measurementName", "packID", "packName", "packAmount", "intangible", "baseCost", "priceCost",
          "vatRate", "gstRate", "amount", "reserve"},
         {"id", "isHidden", "descriptionString"}},
        {withId(new ProductGroup),
         {"name", "parentID", "description", "hidden", "selected", "imageName"},
         {"id", "amount", "baseCost"}},
        {withId(new Measurement), {"name", "shorthand", "isHidden"}, {"id", "hidden"}},
        {withId(new Stock),
         {"name", "address", "default", "hidden", "manager"},
         {"id", "isHidden", "isDefault"}},
        {withId(new Expend),
         {"name", "parentID", "description", "constant", "hidden", "selected"},
         {"id", "isConstant"}},
        {withId(new ExpendType),
         {"name", "parentID", "selected"},
         {"id", "constant", "description", "hidden"}},
        {withId(new Account),
         {"name", "typeName", "default", "hidden", "balance"},
         {"id", "isHidden", "currency"}},
        {withId(new AccountType), {"name", "description", "isHidden"}, {"id", "hidden"}},
        {withId(new Currency), {"code", "rate"}, {"id", "name"}},
        {withId(new Property),
         {"date", "name", "baseCost", "currentCost", "amortized", "period", "description", "soldDate",
          "isAmortized"},
         {"id", "amortizationPeriod"}},
        {withId(new DeleteBasis), {"name"}, {"id"}},
    };
    for (const AnswerCase &c : cases) {
        QObject &object = dynamic_cast<QObject &>(*c.record);
        fillTexts(object);
        const char *className = object.metaObject()->className();
        for (const QString &identifier : c.answered)
            EXPECT_FALSE(isEmptyText(c.record->valueForIdentifier(identifier)))
                << className << " " << identifier.toStdString();
        for (const QString &identifier : c.empty)
            EXPECT_TRUE(isEmptyText(c.record->valueForIdentifier(identifier)))
                << className << " " << identifier.toStdString();
    }
}

TEST(ColumnAnswers, RecordsKeepingTheRootAnswerGiveTheirId)
{
    const std::shared_ptr<TableModel> records[] = {
        std::make_shared<Params>(),       std::make_shared<DocumentNumber>(),
        std::make_shared<Menu>(),         std::make_shared<StockRow>(),
        std::make_shared<StockHistory>(), std::make_shared<ContragentModel>(),
        std::make_shared<ProductModel>(), std::make_shared<ExpendModel>(),
    };
    for (const auto &record : records) {
        record->setId(5);
        EXPECT_EQ(record->valueForIdentifier(QStringLiteral("id")).toLongLong(), 5)
            << record->metaObject()->className();
        EXPECT_TRUE(isEmptyText(record->valueForIdentifier(QStringLiteral("name"))));
    }
}

TEST(ColumnAnswers, NumbersAndFlagsAreAnsweredAsNumbers)
{
    Contragent counterparty;
    counterparty.setBalance(12.5);
    EXPECT_EQ(counterparty.valueForIdentifier(QStringLiteral("balance")).typeId(), QMetaType::Double);
    EXPECT_EQ(counterparty.valueForIdentifier(QStringLiteral("balance")).toDouble(), 12.5);
    EXPECT_EQ(counterparty.valueForIdentifier(QStringLiteral("selected")).typeId(), QMetaType::Bool);

    Product product;
    product.stockRow()->setAmount(4);
    product.stockRow()->setAmountReserved(1.5);
    EXPECT_EQ(product.valueForIdentifier(QStringLiteral("amount")).toDouble(), 4.0);
    EXPECT_EQ(product.valueForIdentifier(QStringLiteral("reserve")).toDouble(), 1.5);

    Property asset;
    EXPECT_EQ(asset.valueForIdentifier(QStringLiteral("date")).typeId(), QMetaType::QDateTime);
    EXPECT_EQ(asset.valueForIdentifier(QStringLiteral("soldDate")).toLongLong(), 0);
    EXPECT_EQ(asset.valueForIdentifier(QStringLiteral("amortized")), asset.valueForIdentifier("isAmortized"));
}

// The money columns of the accounts, the fixed assets and the job positions answer the decimal
// the record holds and show it rounded from there: through a double, 9999999999999.995 would
// read 9 999 999 999 999.99.
TEST(ColumnAnswers, MoneyIsAnsweredAsTheDecimalAndShownFromIt)
{
    const Decimal held = Decimal::fromString(QStringLiteral("9999999999999.995"));
    Account account;
    account.setInnerBalance(held);
    Property asset;
    asset.setInnerBaseCost(held);
    asset.setInnerCurrentCost(-held);
    Function position;
    position.setInnerSalary(held);
    const struct
    {
        const TableModel &record;
        const char *identifier;
        Decimal value;
        const char *shown;
    } cases[] = {
        {account, "balance", held, "10 000 000 000 000.00"},
        {asset, "baseCost", held, "10 000 000 000 000.00"},
        {asset, "currentCost", -held, "-10 000 000 000 000.00"},
        {position, "salary", held, "10 000 000 000 000.00"},
    };
    for (const auto &c : cases) {
        const QString identifier = QString::fromLatin1(c.identifier);
        SCOPED_TRACE(c.identifier);
        const QVariant answer = c.record.valueForIdentifier(identifier);
        ASSERT_EQ(answer.metaType(), QMetaType::fromType<Decimal>());
        EXPECT_EQ(answer.value<Decimal>(), c.value);
        const RecordColumn column = RecordColumn::amount(identifier, QString());
        EXPECT_EQ(column.text(c.record, answer), QString::fromLatin1(c.shown));
    }
}

TEST(ColumnAnswers, NamesComeFromTheRelatedRecords)
{
    Manager employee;
    EXPECT_EQ(employee.valueForIdentifier(QStringLiteral("function")).toString(),
              QStringLiteral("New Function"));
    auto *driver = new Function;
    driver->setName(QStringLiteral("Driver"));
    employee.setFunctionID(3);
    employee.setFunction(driver);
    EXPECT_EQ(employee.valueForIdentifier(QStringLiteral("function")).toString(), QStringLiteral("Driver"));
    EXPECT_EQ(employee.functionID(), 3);

    Stock store;
    auto *ann = new Manager;
    ann->setName(QStringLiteral("Ann"));
    store.setManager(ann);
    EXPECT_EQ(store.valueForIdentifier(QStringLiteral("manager")).toString(), QStringLiteral("Ann"));

    Product product;
    auto *kg = new Measurement;
    kg->setName(QStringLiteral("kilogram"));
    kg->setShorthand(QStringLiteral("kg"));
    product.setMeasurement(kg);
    EXPECT_EQ(product.measurementName(), QStringLiteral("kg"));
    EXPECT_EQ(product.packName(), QString());

    Account account;
    EXPECT_EQ(account.accountTypeName(), QStringLiteral("New Account Type"));
}

TEST(RelatedRecords, SettersAdoptAndNeverLeaveAGap)
{
    Contragent counterparty;
    QPointer<Manager> first = counterparty.manager();
    auto *second = new Manager;
    counterparty.setManager(second);
    EXPECT_TRUE(first.isNull()); // the replaced placeholder was ours and is gone
    EXPECT_EQ(second->parent(), &counterparty);
    counterparty.setManager(nullptr);
    ASSERT_NE(counterparty.manager(), nullptr);
    EXPECT_EQ(counterparty.managerName(), QString());

    // A record adopted elsewhere since is not deleted on replacement.
    Manager other;
    Manager *moved = counterparty.manager();
    moved->setParent(&other);
    counterparty.setManager(new Manager);
    EXPECT_EQ(moved->parent(), &other);
}

TEST(RecordDefaults, NewRecordsHoldTheirDefaults)
{
    const Params params;
    EXPECT_EQ(params.version(), QStringLiteral("1.0"));
    EXPECT_EQ(params.reportPeriod(), 1);
    EXPECT_EQ(params.maxDeferment(), 30);
    EXPECT_TRUE(params.printCompanyLogo());
    EXPECT_FALSE(params.useVAT() || params.useGST() || params.showCurrentBalance() ||
                 params.printBankDetails());
    EXPECT_EQ(params.vatRate(), 0);
    EXPECT_TRUE(params.companyName().isEmpty() && params.bankSWIFT().isEmpty());

    const Product product;
    EXPECT_EQ(product.name(), QStringLiteral("New Item"));
    EXPECT_TRUE(product.selected());
    EXPECT_EQ(product.parentNode(), nullptr);

    const Expend item;
    EXPECT_TRUE(item.isConstant());
    EXPECT_FALSE(item.isHidden());

    const Currency currency;
    EXPECT_EQ(currency.code(), 0);
    EXPECT_EQ(currency.rate(), 1.0);

    const Stock store;
    EXPECT_TRUE(store.selected());
    EXPECT_FALSE(store.isDefault() || store.isHidden());

    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const Property asset;
    const StockHistory copy;
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    EXPECT_TRUE(asset.isAmortized());
    EXPECT_EQ(asset.soldDate(), 0);
    EXPECT_FALSE(asset.innerSoldDate().isValid());
    for (qint64 date : {asset.date(), copy.date()}) {
        EXPECT_GE(date, before);
        EXPECT_LE(date, after);
    }
}

TEST(DocumentNumber, NextNumberCountsUpInTheObjectOnly)
{
    DocumentNumber counter;
    EXPECT_EQ(counter.getNextNumber(), 1);
    EXPECT_EQ(counter.docNumber(), 1);
    EXPECT_EQ(counter.getNextNumber(), 2);
}
