#include "PrintPeriodSell.h"

#include "PeriodSellReportRow.h"
#include "SalesReportTable.h"

#include <CurrencyStruct.h>
#include <Formatting.h>
#include <Params.h>
#include <ReportTable.h>

namespace {

PrintTableRow::Style styleOf(const PeriodSellReportRow &row)
{
    if (row.salesKind() == SalesRowKind::Total)
        return PrintTableRow::Style::Total;
    return row.isSummary() ? PrintTableRow::Style::Group : PrintTableRow::Style::Item;
}

} // namespace

PrintPeriodSell::PrintPeriodSell() : PrintReport(QSizeF(portraitHeight, portraitWidth))
{
    setTitle(tr("Report by Selling For Period."));
}

QStringList PrintPeriodSell::titles()
{
    return {tr("Name"),       tr("Unit"),        tr("Pcs"),    tr("Packs"),
            tr("Base Total"), tr("Price Total"), tr("Profit"), QStringLiteral("%")};
}

void PrintPeriodSell::insertRows(const ReportTable &table)
{
    setData();
    const QString sign = CurrencyStruct::typeFromInt(params().defaultCurrency()).sign();
    QList<PrintTableColumn> columns = printColumns(table);
    const QStringList names = titles();
    for (qsizetype i = 0; i < columns.size() && i < names.size(); ++i)
        columns[i].title = i >= 4 && i <= 6 ? names.at(i) + QStringLiteral(", ") + sign : names.at(i);
    setColumns(columns);
    QList<PrintTableRow> rows;
    for (const ReportRow *shown : table.rows().shownDepthFirst()) {
        const auto &row = static_cast<const PeriodSellReportRow &>(*shown);
        const Decimal profit = row.profit();
        const double percent = row.percent();
        PrintTableRow line;
        line.style = styleOf(row);
        line.cells = {{row.indentStr() + row.name(),
                       {},
                       row.salesKind() == SalesRowKind::Total ? Qt::AlignRight : Qt::Alignment()},
                      // The unit prints plain in every row.
                      {row.unit(), QColor(Qt::black), {}},
                      {Formatting::amountText(row.amount()), {}, {}},
                      {row.packs() != 0 ? Formatting::amountText(row.packs()) : QString(), {}, {}},
                      {Formatting::amountText(row.baseSum()), {}, {}},
                      {Formatting::amountText(row.priceSum()), {}, {}},
                      {Formatting::amountText(profit), SalesReportTable::lossColor(profit.toDouble()), {}},
                      {Formatting::percentText(percent), SalesReportTable::lossColor(percent), {}}};
        rows.append(line);
    }
    setRows(std::move(rows));
}
