#include "PrintFixedAssets.h"

#include <Formatting.h>
#include <Property.h>

PrintFixedAssets::PrintFixedAssets(const QSizeF &size, QObject *parent)
    : PrintReport(size, parent), m_titles{QStringLiteral("#"), tr("Name"),           tr("Date"),
                                          tr("Cost"),          tr("Residual Value"), tr("Depreciating"),
                                          tr("Period"),        tr("Description")}
{
    const qreal widths[] = {30, 200, 50, 70, 70, 70, 50, 210};
    const Qt::Alignment alignments[] = {Qt::AlignHCenter, Qt::AlignLeft,    Qt::AlignHCenter, Qt::AlignRight,
                                        Qt::AlignRight,   Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignLeft};
    QList<PrintTableColumn> columns;
    for (qsizetype index = 0; index < m_titles.size(); ++index)
        columns.append(
            {m_titles.at(index), widths[index], alignments[index], alignments[index] == Qt::AlignLeft});
    setColumns(columns);
    PrintTable::Options &options = table().options();
    options.rightInset = 3;
    options.wrapMargin = 6;
    options.breakClearance = 0;
    updateTotalLine();
}

void PrintFixedAssets::setDate(const QDateTime &date)
{
    m_date = date;
    updateTotalLine();
}

void PrintFixedAssets::setTotal(double total)
{
    m_total = total;
    updateTotalLine();
}

void PrintFixedAssets::updateTotalLine()
{
    setPeriodLine(tr("Fixed Assets Total: ") + Formatting::plainNumberText(m_total) + QStringLiteral("  ") +
                  Formatting::shortDateTimeText(m_date));
}

void PrintFixedAssets::setRows(const QList<const Property *> &rows)
{
    m_properties = rows;
    QList<PrintTableRow> printed;
    printed.reserve(rows.size());
    for (qsizetype position = 0; position < rows.size(); ++position) {
        const Property &row = *rows.at(position);
        printed.append(PrintTableRow::of(
            {QString::number(position + 1), row.valueForIdentifier(QStringLiteral("name")).toString(),
             Formatting::shortDateText(row.valueForIdentifier(QStringLiteral("date")).toDateTime()),
             Formatting::amountText(row.innerBaseCost()), Formatting::amountText(row.innerCurrentCost()),
             row.isAmortized() ? QStringLiteral("yes") : QStringLiteral("no"),
             QString::number(row.amortizationPeriod()),
             row.valueForIdentifier(QStringLiteral("description")).toString()}));
    }
    PrintReport::setRows(std::move(printed));
}

double PrintFixedAssets::calculateTableHeight() const
{
    return size().height() - tableTop();
}
