#include "StockReportExport.h"

#include "StockReportTable.h"

#include <Formatting.h>
#include <TableExport.h>

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("StockReportExport", text);
}

QString cell(const QString &text, const QString &span = {})
{
    return QStringLiteral("<td") + span + QLatin1Char('>') + TableExport::escaped(text) +
           QStringLiteral("</td>");
}

} // namespace

namespace StockReportExport {

QString headerRows(const QStringList &warehouses)
{
    const QString bothRows = QStringLiteral(" rowspan=2");
    QString first = QStringLiteral("<tr>") + cell(tr("Name"), bothRows) + cell(tr("Unit"), bothRows) +
                    cell(tr("Base Cost"), bothRows);
    QString second = QStringLiteral("<tr>");
    for (const QString &warehouse : warehouses) {
        first += cell(warehouse, QStringLiteral(" colspan=3"));
        second += cell(tr("Qty")) + cell(tr("Sum")) + cell(tr("Reserve"));
    }
    first += cell(tr("Total"), QStringLiteral(" colspan=2")) + QStringLiteral("</tr>");
    second += cell(tr("Qty")) + cell(tr("Sum")) + QStringLiteral("</tr>");
    return first + second;
}

QList<QStringList> bodyRows(const StockReportTable &table)
{
    QList<QStringList> body;
    for (const ReportStockRow *row : table.reportRows()) {
        if (row->kind() == ReportRow::Kind::Title)
            continue;
        QStringList cells{row->name(), row->unit(), Formatting::amountText(row->cost())};
        for (qsizetype column = 0; column < table.warehouseCount(); ++column) {
            const StockData stock = table.stockData(*row, column);
            cells << Formatting::amountText(stock.amount) << Formatting::amountText(stock.sum)
                  << Formatting::amountText(stock.reserv);
        }
        cells << Formatting::amountText(table.amountTotal(*row))
              << Formatting::amountText(table.sumTotal(*row));
        body.append(cells);
    }
    return body;
}

QString html(const StockReportTable &table)
{
    return TableExport::htmlWithHeader(headerRows(table.warehouseNames()), bodyRows(table));
}

} // namespace StockReportExport
