#include "BalanceRow.h"
#include "BalanceView.h"
#include "PaymentCalendarRow.h"
#include "PaymentCalendarView.h"
#include "PrintBalance.h"
#include "PrintPaymentCalendar.h"

#include <WithLocale.h>

#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

#include <array>

namespace {

// The page with its export cells in reach.
template <class Page> class Exporting : public Page
{
public:
    using Page::exportCells;
};

// Amounts as the computations add them (doubles into the row's decimal), and the text that
// every output writes: sub-cent parts add up, sums beyond a double's digits keep their cents
// (a double gives .69), negatives keep their sign.
const struct
{
    const char *what;
    QList<double> added;
    const char *text;
} cases[] = {
    {"ordinary", {1234.5}, "1 234.50"},
    {"sub-cent", {0.1, 0.2}, "0.30"},
    {"large", {61728394506172.84, 61728394506172.84}, "123 456 789 012 345.68"},
    {"negative", {-10, -15.5}, "-25.50"},
};

} // namespace

// A column's text on screen, in the export and in print, in that order.
using Written = std::array<QString, 3>;

Written expected(const char *text)
{
    const QString written = QString::fromUtf8(text);
    return {written, written, written};
}

// The page's cells, the export and the printout write a line's debet from its decimal; a zero
// credit is blank on screen and in print, and written out in the export.
TEST(BalanceFigures, AreTheSameOnScreenInExportAndPrint)
{
    WithLocale plain(QLocale::c());
    Exporting<BalanceView> view;
    const QList<ReportColumn> columns = BalanceView::columns();
    const auto written = [&](const BalanceRow &line, int column) {
        return Written{columns.at(column).cellText(line), view.exportCells(line).at(column),
                       PrintBalance::printRow(line).cells.at(column).text};
    };
    for (const auto &c : cases) {
        BalanceRow line(ReportRow::Kind::Total);
        line.setTotal(true);
        for (const double amount : c.added)
            line.addDebet(Decimal::fromDouble(amount));
        EXPECT_EQ(written(line, 1), expected(c.text)) << c.what;
        EXPECT_EQ(written(line, 2), (Written{QString(), QStringLiteral("0.00"), QString()})) << c.what;
    }
}

// The calendar's closing line adds what each document leaves to pay; the page, the export and
// the printout write the sum from the line's decimal, a zero side blank.
TEST(PaymentCalendarFigures, AreTheSameOnScreenInExportAndPrint)
{
    WithLocale plain(QLocale::c());
    Exporting<PaymentCalendarView> view;
    const QList<ReportColumn> columns = view.calendarColumns();
    const auto written = [&](const PaymentCalendarRow &line, int column) {
        return Written{columns.at(column).cellText(line), view.exportCells(line).at(column),
                       PrintPaymentCalendar::printRow(line, 0).cells.at(column).text};
    };
    for (const auto &c : cases) {
        PaymentCalendarRow total(true);
        for (const double amount : c.added)
            total.setLeftToPayOut(Decimal::fromDouble(amount));
        EXPECT_EQ(written(total, 5), expected(c.text)) << c.what;
        EXPECT_EQ(written(total, 4), expected("")) << c.what;
    }
}
