#include "PrintPeriodSell.h"

#include "PeriodSellReportRow.h"

#include <CurrencyStruct.h>
#include <Params.h>
#include <ReportTable.h>

namespace {

// Name and unit come first; every later column is a figure.
constexpr qsizetype firstFigureColumn = 2;
// The names wrap, so they give room to figures wider than their columns, down to half.
constexpr qsizetype nameColumn = 0;
constexpr qreal narrowestNames = 130;

PrintTableRow::Style styleOf(const PeriodSellReportRow &row)
{
    if (row.salesKind() == SalesRowKind::Total)
        return PrintTableRow::Style::Total;
    return row.isSummary() ? PrintTableRow::Style::Group : PrintTableRow::Style::Item;
}

// The figures as the screen writes them: each column's own text and loss colour.
QList<PrintTableCell> figureCells(const ReportTable &table, const PeriodSellReportRow &row)
{
    QList<PrintTableCell> cells;
    const QList<ReportColumn> &columns = table.columns();
    for (qsizetype i = firstFigureColumn; i < columns.size(); ++i) {
        const ReportColumn &column = columns.at(i);
        cells.append({column.cellText(row), column.foreground(row), {}});
    }
    return cells;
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
        PrintTableRow line;
        line.style = styleOf(row);
        line.cells = {{row.indentStr() + row.name(),
                       {},
                       row.salesKind() == SalesRowKind::Total ? Qt::AlignRight : Qt::Alignment()},
                      // The unit prints plain in every row.
                      {row.unit(), QColor(Qt::black), {}}};
        line.cells.append(figureCells(table, row));
        rows.append(line);
    }
    setRows(std::move(rows));
    fitColumns(nameColumn, narrowestNames);
}
