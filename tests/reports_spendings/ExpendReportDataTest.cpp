#include "ExpendReportData.h"
#include "ReportsFixture.h"

#include <Account.h>
#include <CurrencyStruct.h>
#include <Formatting.h>
#include <MoneyDocument.h>
#include <ReportTable.h>
#include <WithLocale.h>

namespace {

// A document's moment as its line shows it: local time, whatever the zone of the fixture's clock.
QString shown(const QDateTime &moment)
{
    return Formatting::shortDateTimeText(moment);
}

// The shown rows, depth first, their cells joined by " | ".
QStringList lines(const ReportTable &table)
{
    QStringList result;
    for (const ReportRow *row : table.rows().shownDepthFirst())
        result << table.cells(*row).join(QStringLiteral(" | "));
    return result;
}

class SpendingReport : public ReportsFixture
{
protected:
    void SetUp() override
    {
        ReportsFixture::SetUp();
        cash = addAccount("Cash", CurrencyStruct::USD, 10000);
        office = addSpendingType("Office");
        cleaning = addSpendingType("Cleaning", office);
        staff = addSpendingType("Staff");
        rent = addSpending("Rent", office);
        paper = addSpending("Paper", office);
        janitor = addSpending("Janitor", cleaning);
        salaries = addSpending("Salaries", staff);
        addSpending("Unused", staff);
        pay(cash, rent, 500, at(2026, 3, 3));
        pay(cash, paper, 20, at(2026, 3, 5), true);
        pay(cash, paper, 30, at(2026, 3, 6));
        pay(cash, janitor, 100, at(2026, 3, 7), true);
        pay(cash, salaries, 1000, at(2026, 3, 10));
        // The 20th, the last day reported, counts whole; To's first second does not.
        pay(cash, salaries, 1, at(2026, 3, 20, 23));
        pay(cash, rent, 7, at(2026, 3, 21, 0));
        draft(DocType::MoneyToExpend, 999, at(2026, 3, 4),
              [&](MoneyDocument &document) { document.setExpendID(rent); });
    }

    std::unique_ptr<ReportTable> build(const ExpendReportData::Filter &filter = {}, bool payments = true)
    {
        // The 1st to the 20th: To is the day after the last day reported.
        const ReportPeriod period(at(2026, 3, 1, 0), at(2026, 3, 21, 0), inputs.fixedClock);
        return ExpendReportData::build(connector, period, filter, payments);
    }

    WithLocale locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    qint64 cash = 0, office = 0, cleaning = 0, staff = 0, rent = 0, paper = 0, janitor = 0, salaries = 0;
};

// Two adjacent periods share their bound: the payment at 00:00 on the 21st is in the later one
// only, and the two add up to the month run as the 1st to the 1st of the next.
TEST_F(SpendingReport, APaymentAtABoundIsInTheLaterOfTwoAdjacentPeriodsOnly)
{
    const auto total = [this](const QDateTime &from, const QDateTime &to) {
        const auto table =
            ExpendReportData::build(connector, ReportPeriod(from, to, inputs.fixedClock), {}, true);
        return lines(*table).last();
    };
    EXPECT_EQ(total(at(2026, 3, 1, 0), at(2026, 3, 21, 0)),
              "TOTAL FOR PERIOD: |  | 1 531.00 | 120.00 | 1 651.00 | ");
    EXPECT_EQ(total(at(2026, 3, 21, 0), at(2026, 4, 1, 0)), "TOTAL FOR PERIOD: |  | 7.00 |  | 7.00 | ");
    EXPECT_EQ(total(at(2026, 3, 1, 0), at(2026, 4, 1, 0)),
              "TOTAL FOR PERIOD: |  | 1 538.00 | 120.00 | 1 658.00 | ");
}

TEST_F(SpendingReport, TypesItemsAndPaymentsCarryTheirSumsUpToTheTotal)
{
    EXPECT_EQ(
        lines(*build()),
        (QStringList{
            "   Office |  | 530.00 | 120.00 | 650.00 | ",
            "      Cleaning |  |  | 100.00 | 100.00 | ",
            "         Janitor |  |  | 100.00 | 100.00 | ",
            "            Money Document 'Expend' (Janitor) #4 | " + shown(at(2026, 3, 7)) +
                " |  | 100.00 |  | ",
            "      Paper |  | 30.00 | 20.00 | 50.00 | ",
            "         Money Document 'Expend' (Paper) #2 | " + shown(at(2026, 3, 5)) + " |  | 20.00 |  | ",
            "         Money Document 'Expend' (Paper) #3 | " + shown(at(2026, 3, 6)) + " | 30.00 |  |  | ",
            "      Rent |  | 500.00 |  | 500.00 | ",
            "         Money Document 'Expend' (Rent) #1 | " + shown(at(2026, 3, 3)) + " | 500.00 |  |  | ",
            "   Staff |  | 1 001.00 |  | 1 001.00 | ",
            "      Salaries |  | 1 001.00 |  | 1 001.00 | ",
            "         Money Document 'Expend' (Salaries) #5 | " + shown(at(2026, 3, 10)) +
                " | 1 000.00 |  |  | ",
            "         Money Document 'Expend' (Salaries) #6 | " + shown(at(2026, 3, 20, 23)) +
                " | 1.00 |  |  | ",
            "TOTAL FOR PERIOD: |  | 1 531.00 | 120.00 | 1 651.00 | ",
        }));
}

} // namespace
