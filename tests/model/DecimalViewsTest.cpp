#include "Account.h"
#include "Contragent.h"
#include "ContragentGroup.h"
#include "Currency.h"
#include "Function.h"
#include "Manager.h"
#include "Params.h"
#include "Product.h"
#include "Property.h"
#include "StockHistory.h"
#include "StockRow.h"

#include "KeyValue.h"
#include "RecordColors.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct ViewCase
{
    std::function<QObject *()> make;
    const char *view;
    const char *inner;
    double written;
    const char *held;
};

} // namespace

// Writing a double view (directly or by key, as the connector does) stores the decimal rounded
// half to even at the record's scale; the view reads it back.
TEST(DecimalViews, WritesRoundHalfToEvenAtTheRecordsScale)
{
    auto make = [](auto factory) { return std::function<QObject *()>(factory); };
    const ViewCase cases[] = {
        {make([] { return new Contragent; }), "balance", "innerBalance", 2.375, "2.38"},
        {make([] { return new Contragent; }), "discount", "innerDiscount", 2.125, "2.12"},
        {make([] { return new Manager; }), "balance", "innerBalance", -0.125, "-0.12"},
        {make([] { return new Function; }), "salary", "innerSalary", 2.375, "2.38"},
        {make([] { return new Account; }), "balance", "innerBalance", 0.375, "0.38"},
        {make([] { return new Currency; }), "rate", "innerRate", 1.03125, "1.0312"},
        {make([] { return new Currency; }), "rate", "innerRate", 1.09375, "1.0938"},
        {make([] { return new Product; }), "vatRate", "innerVATRate", 0.0625, "0.062"},
        {make([] { return new Product; }), "gstRate", "innerGSTRate", 0.1875, "0.188"},
        {make([] { return new Product; }), "priceCost", "innerPriceCost", 2.125, "2.12"},
        {make([] { return new Product; }), "baseCost", "innerBaseCost", 0.0625, "0.06"},
        {make([] { return new Product; }), "packAmount", "innerPackAmount", 2.675, "2.68"},
        {make([] { return new Property; }), "currentCost", "innerCurrentCost", 0.125, "0.12"},
        {make([] { return new StockRow; }), "amount", "innerAmount", 0.125, "0.12"},
        {make([] { return new StockHistory; }), "amountReserved", "innerAmountReserved", 0.375, "0.38"},
    };
    for (const ViewCase &c : cases) {
        std::unique_ptr<QObject> record(c.make());
        const QString view = QString::fromLatin1(c.view);
        ASSERT_TRUE(KeyValue::setValue(*record, view, c.written)) << c.view;
        const Decimal held = KeyValue::value(*record, QString::fromLatin1(c.inner)).value<Decimal>();
        EXPECT_EQ(held.toString(), QString::fromLatin1(c.held))
            << record->metaObject()->className() << "." << c.view;
        EXPECT_EQ(KeyValue::value(*record, view).toDouble(), QString::fromLatin1(c.held).toDouble());
    }
}

TEST(DecimalViews, InnerWritesStayUnrounded)
{
    Contragent counterparty;
    counterparty.setInnerBalance(Decimal::fromString(QStringLiteral("0.125")));
    EXPECT_EQ(counterparty.balance(), 0.125);
    Params params;
    params.setVatRate(18.125);
    EXPECT_EQ(params.vatRate(), 18.125);
}

TEST(DecimalViews, BalanceArithmeticRoundsHalfToEven)
{
    const struct
    {
        bool add;
        double amount;
        const char *result;
    } cases[] = {{true, 0.125, "1.12"}, {true, 0.375, "1.38"}, {false, 0.125, "0.88"}};
    for (const auto &c : cases) {
        Contragent counterparty;
        counterparty.setBalance(1.0);
        if (c.add)
            counterparty.addToBalance(c.amount);
        else
            counterparty.subtractFromBalance(c.amount);
        EXPECT_EQ(counterparty.innerBalance().toString(), QString::fromLatin1(c.result)) << c.amount;
    }
}

TEST(DecimalViews, GroupsHaveNoBalanceOfTheirOwn)
{
    ContragentGroup group;
    KeyValue::setValue(group, QStringLiteral("balance"), 150.0);
    EXPECT_EQ(group.balance(), 0);
    EXPECT_EQ(group.balanceHolder(), 150.0);
    EXPECT_TRUE(group.valueForIdentifier(QStringLiteral("balance")).toString().isEmpty());
}

TEST(BalanceColors, RedBelowZeroCalmBlueFromZeroOn)
{
    const QColor blue = QColor::fromRgbF(0.121f, 0.212f, 0.607f, 1.0f);
    const struct
    {
        double balance;
        QColor color;
    } cases[] = {{-0.01, QColor(Qt::red)}, {0, blue}, {250, blue}};
    for (const auto &c : cases) {
        Contragent counterparty;
        counterparty.setBalance(c.balance);
        Manager employee;
        employee.setBalance(c.balance);
        EXPECT_EQ(counterparty.balanceFontColor(), c.color) << c.balance;
        EXPECT_EQ(employee.balanceFontColor(), c.color) << c.balance;
    }
}

TEST(StockHistory, DateIsWholeSecondsSince1970)
{
    StockHistory copy;
    copy.setDate(86400);
    EXPECT_EQ(copy.date(), 86400);
    EXPECT_EQ(copy.innerDate().toUTC(), QDateTime(QDate(1970, 1, 2), QTime(0, 0), QTimeZone::utc()));
    copy.setInnerDate(QDateTime::fromMSecsSinceEpoch(1999));
    EXPECT_EQ(copy.date(), 1);
}
