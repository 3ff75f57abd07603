// The balance and the payment calendar over the ten-year project (and the million-document one
// when asked), each beside the best hand-written SQL that gives the same figures, in turns in
// the same run (BesideFloor); the counter ending in "_ratio" is the report's time over the SQL's,
// and for the balance over a copy with 100 products deleted, its time over the balance's without.
//   balance_bench [folder] [--million] [--benchmark_... options]
#include "BalanceComputation.h"
#include "BesideFloor.h"
#include "Connector.h"
#include "DeletedProductsCopy.h"
#include "PaymentCalendarReport.h"
#include "ReportBench.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The balance's figures as SQL sums them: each section's lines, the totals of both sides.
struct HandBalance
{
    int lines = 0;
    double debet = 0;
    double credit = 0;
};

HandBalance handBalance(Connector &connector)
{
    HandBalance sums;
    const auto add = [&sums](const SqlRow &row) {
        ++sums.lines;
        sums.debet += row.real(1);
        sums.credit += row.real(2);
    };
    connector.selectRows(
        QStringLiteral("SELECT a.name, CASE WHEN c.rate>0 THEN a.balance/c.rate ELSE a.balance END, 0 "
                       "FROM account a LEFT JOIN currency c ON c.id=a.currency_id WHERE a.is_hidden=0"),
        {}, add);
    connector.selectRows(
        QStringLiteral(
            "SELECT s.name, SUM((r.amount+r.amount_reserved)*IFNULL(p.base_cost,0)), 0 FROM stock s "
            "JOIN stock_row r ON r.stock_id=s.id LEFT JOIN product p ON p.id=r.product_id "
            "WHERE s.is_hidden=0 GROUP BY s.id"),
        {}, add);
    connector.selectRows(
        QStringLiteral("SELECT name, current_cost, 0 FROM property WHERE sold_date=0 AND current_cost>0"), {},
        add);
    for (const char *table : {"contragent", "manager"}) {
        connector.selectRows(QStringLiteral("SELECT name, CASE WHEN balance<0 THEN -balance ELSE 0 END, "
                                            "CASE WHEN balance>0 THEN balance ELSE 0 END FROM %1 "
                                            "WHERE is_hidden=0 AND balance<>0")
                                 .arg(QLatin1String(table)),
                             {}, add);
    }
    return sums;
}

// The open documents as SQL lists them, oldest first, with the names the lines show.
struct HandDocument
{
    qint64 id;
    qint64 kind;
    qint64 date;
    qint64 payToDate;
    qint64 number;
    double sum;
    double left;
    QString contragent;
    QString asset;
};

std::vector<HandDocument> handCalendar(Connector &connector, double &in, double &out)
{
    std::vector<HandDocument> documents;
    in = out = 0;
    connector.selectRows(
        // The open documents through their index, sorted once (ordering by the date index
        // would walk every document).
        QStringLiteral(
            "SELECT * FROM (SELECT d.id, d.doc_type_id, d.date AS date, d.pay_to_date, d.doc_number, "
            "d.doc_sum, d.left_to_pay, c.name, NULL FROM product_doc d LEFT JOIN contragent c ON "
            "c.id=d.contragent_id WHERE d.left_to_pay>0 AND d.is_confirmed=1 AND d.doc_type_id IN "
            "(11,12,13,17) UNION ALL SELECT d.id, d.doc_type_id, d.date, d.pay_to_date, d.doc_number, "
            "d.doc_sum, d.left_to_pay, c.name, p.name FROM property_doc d LEFT JOIN contragent c ON "
            "c.id=d.contragent_id LEFT JOIN property p ON p.id=d.property_id WHERE d.left_to_pay>0 AND "
            "d.is_confirmed=1 AND d.doc_type_id IN (20,21)) ORDER BY +date"),
        {}, [&](const SqlRow &row) {
            const qint64 kind = row.integer(1);
            const double left = row.real(6);
            (kind == 11 || kind == 17 || kind == 20 ? out : in) += left;
            documents.push_back({row.integer(0), kind, row.integer(2), row.integer(3), row.integer(4),
                                 row.real(5), left, row.text(7), row.text(8)});
        });
    return documents;
}

// The report and the SQL must give the same figures, or the ratio compares nothing.
bool sameFigures(Connector &connector)
{
    const BalanceSheet sheet = BalanceComputation::compute(connector).value();
    const HandBalance hand = handBalance(connector);
    const QList<const BalanceRow *> rows = sheet.rows();
    const BalanceRow &total = *rows.at(rows.size() - 2);
    double in = 0;
    double out = 0;
    const size_t documents = handCalendar(connector, in, out).size();
    const std::unique_ptr<ReportTable> table = PaymentCalendarReport::build(connector);
    const QList<const PaymentCalendarRow *> lines = PaymentCalendarReport::rowsOf(*table);
    const PaymentCalendarRow &calendarTotal = *lines.at(lines.size() - 2);
    // Doubles only to compare with the SQL's sums.
    const double debet = total.innerDebet().toDouble();
    const double credit = total.innerCredit().toDouble();
    const double calendarIn = calendarTotal.innerLeftToPayIn().toDouble();
    const double calendarOut = calendarTotal.innerLeftToPayOut().toDouble();
    std::printf(
        "balance: %lld rows, debet %.2f / %.2f, credit %.2f / %.2f; calendar: %lld documents, in %.2f / "
        "%.2f, out %.2f / %.2f\n",
        static_cast<long long>(rows.size()), debet, hand.debet, credit, hand.credit,
        static_cast<long long>(lines.size() - 2), calendarIn, in, calendarOut, out);
    const auto near = [&hand](double a, double b) { return std::abs(a - b) < 0.01 * (1 + hand.lines); };
    return near(debet, hand.debet) && near(credit, hand.credit) &&
           documents == static_cast<size_t>(lines.size() - 2) && std::abs(calendarIn - in) < 1 &&
           std::abs(calendarOut - out) < 1;
}

void checkFigures(Connector &connector)
{
    if (!sameFigures(connector)) {
        std::fprintf(stderr, "the report and the SQL disagree\n");
        std::exit(1);
    }
}

// The copy whose products were deleted must show the project's balance, or the ratio compares
// two different sheets.
Connector &withDeletedProducts(Connector &connector)
{
    Connector *copy = DeletedProductsCopy::beside(connector);
    const std::optional<Decimal> figure = copy ? BalanceComputation::figure(*copy) : std::nullopt;
    if (!figure || figure != BalanceComputation::figure(connector)) {
        std::fprintf(stderr, "the balance with %d products deleted differs\n",
                     DeletedProductsCopy::deletedProducts);
        std::exit(1);
    }
    return *copy;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The balance's lines against the SQL's sums of its sections: rows of another shape.
    ReportBench::add(
        QStringLiteral("balance"), ReportBench::Reach::OnePeriod,
        [](Connector &connector) {
            checkFigures(connector);
            BalanceComputation::compute(connector);
        },
        [](benchmark::State &state, Connector &connector) {
            BesideFloor::runUnmatched(
                state, "balance_ratio",
                [&] { return BalanceComputation::compute(connector).value().table->rows().size(); },
                [&] { return static_cast<size_t>(handBalance(connector).lines); });
        });
    // The same balance where another program deleted 100 products that hold stock, beside the
    // project without: their stock is valued at the costs the file kept, read by their ids, so
    // the balance (and the header's figure, read the same way) costs what it costs with none.
    ReportBench::add(
        QStringLiteral("balanceWithDeletedProducts"), ReportBench::Reach::OnePeriod,
        [](Connector &connector) { BalanceComputation::compute(withDeletedProducts(connector)); },
        [](benchmark::State &state, Connector &connector) {
            Connector &copy = withDeletedProducts(connector);
            BesideFloor::run(
                state, "deleted_products_ratio",
                [&] { return BalanceComputation::compute(copy).value().table->rows().size(); },
                [&] { return BalanceComputation::compute(connector).value().table->rows().size(); });
        });
    // The calendar's document lines (all but the opening and total lines) against the SQL's documents.
    ReportBench::add(
        QStringLiteral("paymentCalendar"), ReportBench::Reach::OnePeriod,
        [](Connector &connector) { PaymentCalendarReport::build(connector); },
        [](benchmark::State &state, Connector &connector) {
            BesideFloor::run(
                state, "calendar_ratio",
                [&] {
                    const std::unique_ptr<ReportTable> table = PaymentCalendarReport::build(connector);
                    return static_cast<size_t>(PaymentCalendarReport::rowsOf(*table).size() - 2);
                },
                [&] {
                    double in = 0;
                    double out = 0;
                    return handCalendar(connector, in, out).size();
                });
        });
    return ReportBench::main(argc, argv, QStringLiteral("/tmp/tarvik-bench"), QStringLiteral("balance.pdb"));
}
