#include "PrintStatement.h"

#include <Decimal.h>
#include <StatementRow.h>

PrintStatement::PrintStatement(const QSizeF &size, QObject *parent) : PrintReport(size, parent) {}

void PrintStatement::setColumns(const QList<ReportColumn> &columns)
{
    m_columns = columns;
    QList<PrintTableColumn> printed;
    for (const ReportColumn &column : columns)
        printed.append(PrintTableColumn{column.title, column.printWidth,
                                        column.alignment & Qt::AlignHorizontal_Mask, column.wrap});
    PrintReport::setColumns(printed);
}

PrintTableCell PrintStatement::cellOf(const ReportColumn &column, const StatementRow &row,
                                      qsizetype index) const
{
    const bool title = row.isTitleRow();
    PrintTableCell cell;
    if (column.identifier == indexIdentifier()) {
        cell.text = title ? QString() : QString::number(index);
        return cell;
    }
    if (title &&
        (column.format == ReportColumn::Format::Date || column.format == ReportColumn::Format::DateTime))
        return cell;
    cell.text = column.cellText(row);
    if (!title)
        return cell;
    if (column.wrap)
        cell.alignment = Qt::AlignRight;
    const QVariant value = row.valueForIdentifier(column.identifier);
    const bool negative = value.metaType() == QMetaType::fromType<Decimal>()
                              ? value.value<Decimal>().isNegative()
                              : value.toDouble() < 0;
    if (m_saldoIdentifiers.contains(column.identifier) && negative)
        cell.color = Qt::red;
    return cell;
}

void PrintStatement::setStatementRows(const QList<const StatementRow *> &rows)
{
    QList<PrintTableRow> printed;
    printed.reserve(rows.size());
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const StatementRow &row = *rows.at(index);
        PrintTableRow line;
        line.style = row.isTitleRow() ? PrintTableRow::Style::Title : PrintTableRow::Style::Item;
        for (const ReportColumn &column : m_columns)
            line.cells.append(cellOf(column, row, index));
        printed.append(line);
    }
    setRows(std::move(printed));
}
