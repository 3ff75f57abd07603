#include "BalanceRow.h"
#include "PaymentCalendarRow.h"

#include "TestPrinting.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

QString answer(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<Decimal>())
        return "n:" + value.value<Decimal>().toString();
    return value.typeId() == QMetaType::Double ? "n:" + QString::number(value.toDouble()) : value.toString();
}

Decimal amount(double value)
{
    return Decimal::fromDouble(value);
}

} // namespace

// Adding setters round the running sum half to even; inner setters store unrounded.
TEST(BalanceRow, AmountsAddAndRound)
{
    const struct
    {
        const char *what;
        std::function<void(BalanceRow &)> apply;
        QString debet;
        QString credit;
    } cases[] = {
        {"one eighth", [](BalanceRow &r) { r.addDebet(amount(0.125)); }, "0.12", "0"},
        {"twice", [](BalanceRow &r) { r.addDebet(amount(0.125)), r.addDebet(amount(0.125)); }, "0.24", "0"},
        {"three eighths", [](BalanceRow &r) { r.addDebet(amount(0.375)); }, "0.38", "0"},
        {"back to zero", [](BalanceRow &r) { r.addCredit(amount(100)), r.addCredit(amount(-100)); }, "0",
         "0"},
        {"inner unrounded", [](BalanceRow &r) { r.setInnerDebet(Decimal::fromString("1.005")); }, "1.005",
         "0"},
        {"then rounded", [](BalanceRow &r) { r.setInnerDebet(Decimal::fromString("1.005")), r.addDebet(0); },
         "1", "0"},
    };
    for (const auto &c : cases) {
        BalanceRow row;
        c.apply(row);
        EXPECT_EQ(row.innerDebet().toString(), c.debet) << c.what;
        EXPECT_EQ(row.innerCredit().toString(), c.credit) << c.what;
    }
}

TEST(BalanceRow, AnswersByIdentifier)
{
    BalanceRow member;
    BalanceRow group(ReportRow::Kind::Group, 1);
    BalanceRow total;
    total.setTotal(true);
    for (BalanceRow *row : {&member, &group, &total}) {
        row->setName("Cash");
        row->addCredit(amount(1234.5));
    }
    EXPECT_EQ(answer(BalanceRow().valueForIdentifier("name")), "  ");
    EXPECT_EQ(answer(member.valueForIdentifier("name")), "  Cash");
    EXPECT_EQ(answer(total.valueForIdentifier("name")), "  Cash"); // total alone is no group
    EXPECT_EQ(answer(group.valueForIdentifier("name")), "Cash");
    EXPECT_EQ(answer(member.valueForIdentifier("debet")), "");
    EXPECT_EQ(answer(member.valueForIdentifier("credit")), "n:1234.5");
    for (const char *other : {"Name", "Debet", "sum", ""})
        EXPECT_EQ(answer(member.valueForIdentifier(other)), "") << other;
}

// A document line replaces its amount, a closing line adds to it.
TEST(PaymentCalendarRow, DocumentLinesReplaceClosingLinesAdd)
{
    const struct
    {
        bool total;
        QList<double> writes;
        QString amount;
    } cases[] = {
        {false, {10, 5}, "5"},    {true, {10, 5}, "15"},          {false, {0.125}, "0.12"},
        {false, {0.375}, "0.38"}, {true, {0.125, 0.125}, "0.24"}, {true, {100, -100}, "0"},
    };
    for (const auto &c : cases) {
        PaymentCalendarRow row(c.total);
        for (const double value : c.writes) {
            row.setLeftToPayIn(amount(value));
            row.setLeftToPayOut(amount(value));
        }
        EXPECT_EQ(row.innerLeftToPayIn().toString(), c.amount) << c.total << " " << c.writes.size();
        EXPECT_EQ(row.innerLeftToPayOut().toString(), c.amount);
    }
    PaymentCalendarRow closing(true);
    closing.setInnerLeftToPayIn(Decimal::fromString("1.005"));
    EXPECT_EQ(closing.innerLeftToPayIn().toString(), "1.005");
    closing.setLeftToPayIn(0);
    EXPECT_EQ(closing.innerLeftToPayIn().toString(), "1");
    PaymentCalendarRow line;
    line.setInnerLeftToPayIn(Decimal::fromString("1.005"));
    line.setLeftToPayIn(0);
    EXPECT_EQ(answer(line.valueForIdentifier("leftToPayIn")), "");
}

// Both rows answer their amounts as the decimals they hold: many digits stay exact (a double
// gives ...67), a negative keeps its sign, half a cent rounds to even; zero answers "".
TEST(ReportRows, AnswerAmountsAsDecimals)
{
    const struct
    {
        QList<double> added;
        QString text;
    } cases[] = {
        {{61728394506172.84, 61728394506172.84}, "n:123456789012345.68"},
        {{-10, -15.5}, "n:-25.5"},
        {{0.005}, ""},
        {{0.015}, "n:0.02"},
        {{0.01, 0.005}, "n:0.02"},
    };
    for (const auto &c : cases) {
        BalanceRow balance(ReportRow::Kind::Total);
        PaymentCalendarRow calendar(true);
        for (const double value : c.added) {
            balance.addCredit(amount(value));
            calendar.setLeftToPayOut(amount(value));
        }
        for (const QVariant &value :
             {balance.valueForIdentifier("credit"), calendar.valueForIdentifier("leftToPayOut")}) {
            EXPECT_EQ(answer(value), c.text) << c.text.toStdString();
            if (!c.text.isEmpty()) {
                EXPECT_EQ(value.metaType(), QMetaType::fromType<Decimal>()) << c.text.toStdString();
            }
        }
    }
}

TEST(PaymentCalendarRow, AnswersByIdentifier)
{
    PaymentCalendarRow empty;
    for (const char *identifier : {"name", "date", "payToDate", "sum", "leftToPayIn", "leftToPayOut", "Name"})
        EXPECT_EQ(answer(empty.valueForIdentifier(identifier)), "") << identifier;

    CalendarDocument document;
    document.kind = DocType::SellProduct;
    document.date = 1000;
    document.payToDate = 2000;
    document.number = 4;
    document.contragentName = "Beta";
    PaymentCalendarRow line;
    line.setTotal(true); // a document still answers for its line
    line.setName("ignored");
    line.setDocument(document);
    EXPECT_EQ(answer(line.valueForIdentifier("name")), "Product Document 'Sell Products' #4 (Beta)");
    EXPECT_EQ(line.valueForIdentifier("date").toDateTime().toSecsSinceEpoch(), 1000);
    EXPECT_EQ(line.valueForIdentifier("payToDate").toDateTime().toSecsSinceEpoch(), 2000);
    EXPECT_EQ(answer(line.valueForIdentifier("sum")), "n:0"); // a zero sum is still a number
    // The document's sum reaches the screen as the decimal it was read into, never a double.
    document.sum = Decimal::fromString("1234.5");
    line.setDocument(document);
    EXPECT_EQ(line.valueForIdentifier("sum").metaType(), QMetaType::fromType<Decimal>());
    EXPECT_EQ(answer(line.valueForIdentifier("sum")), "n:1234.5");
    for (const char *other : {"Date", "docSum", "document"})
        EXPECT_EQ(answer(line.valueForIdentifier(other)), "") << other;

    // Overdue once the due second has passed.
    EXPECT_FALSE(line.isOverdue(2000));
    EXPECT_TRUE(line.isOverdue(2001));
    EXPECT_FALSE(PaymentCalendarRow().isOverdue(99999));
}
