#include "StockReportCells.h"

#include "ReportStockRow.h"
#include "StockReportTable.h"

#include <QCoreApplication>

#include <optional>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("StockReportCells", text);
}

using Kind = ReportRow::Kind;

CustomTableCellView made(const QString &type, double width, double height, const ReportStockRow &row)
{
    return CustomTableCellView(type, QRectF(0, 0, width, height), row.indent());
}

// The figure, or a blank for zero.
void setUnlessZero(CustomTableCellView::Field &field, const Decimal &value)
{
    if (value.isZero())
        field.text.clear();
    else
        field.number = value;
}

std::optional<qsizetype> warehouseColumn(const QString &identifier)
{
    if (!identifier.startsWith(QLatin1String("stock_")))
        return std::nullopt;
    bool whole = false;
    const qsizetype column = identifier.mid(6).toLongLong(&whole);
    if (!whole || column < 0)
        return std::nullopt;
    return column;
}

CustomTableCellView headingCell(const StockReportTable &table, const ReportStockRow &row,
                                const QString &identifier, double width)
{
    if (identifier == QLatin1String("total")) {
        CustomTableCellView cell = made(QStringLiteral("title3"), width, 40, row);
        cell.stockTitle().text = tr("Total");
        return cell;
    }
    if (const std::optional<qsizetype> column = warehouseColumn(identifier)) {
        CustomTableCellView cell = made(QStringLiteral("title4"), width, 40, row);
        cell.stockTitle().text = table.stockData(row, *column).name;
        return cell;
    }
    CustomTableCellView cell = made(QStringLiteral("title1"), width, 40, row);
    cell.name().text = identifier == QLatin1String("units")  ? tr("Unit")
                       : identifier == QLatin1String("cost") ? tr("Base cost")
                                                             : tr("Name");
    return cell;
}

} // namespace

namespace StockReportCells {

CustomTableCellView cellFor(const StockReportTable &table, const ReportStockRow &row,
                            const QString &identifier, double width)
{
    const bool known = identifier == QLatin1String("name") || identifier == QLatin1String("units") ||
                       identifier == QLatin1String("cost") || identifier == QLatin1String("total") ||
                       warehouseColumn(identifier);
    if (!known)
        return CustomTableCellView(QStringLiteral("data1"), QRectF(), row.indent());
    if (row.kind() == Kind::Title)
        return headingCell(table, row, identifier, width);
    const bool emphasised = row.isGroupOrTotal();
    const QString group = emphasised ? QStringLiteral("group") : QString();
    if (identifier == QLatin1String("name")) {
        const QString type =
            row.kind() == Kind::Total ? QStringLiteral("data1groupTotal") : QStringLiteral("data1") + group;
        CustomTableCellView cell = made(type, width, 20, row);
        cell.name().text = row.kind() == Kind::Total ? tr("TOTAL:") : row.name();
        return cell;
    }
    if (identifier == QLatin1String("units")) {
        CustomTableCellView cell = made(QStringLiteral("data2"), width, 20, row);
        cell.name().text = emphasised ? QString() : row.unit();
        return cell;
    }
    if (identifier == QLatin1String("cost")) {
        CustomTableCellView cell = made(QStringLiteral("number1"), width, 40, row);
        cell.name().text.clear();
        if (!emphasised)
            setUnlessZero(cell.name(), row.cost());
        return cell;
    }
    if (identifier == QLatin1String("total")) {
        CustomTableCellView cell = made(QStringLiteral("number2") + group, width, 40, row);
        cell.amountTitle().number = table.amountTotal(row);
        cell.sumTitle().number = table.sumTotal(row);
        return cell;
    }
    const StockData stock = table.stockData(row, *warehouseColumn(identifier));
    CustomTableCellView cell = made(QStringLiteral("number3") + group, width, 40, row);
    setUnlessZero(cell.amountTitle(), stock.amount);
    setUnlessZero(cell.sumTitle(), stock.sum);
    setUnlessZero(cell.reserveTitle(), stock.reserv);
    return cell;
}

} // namespace StockReportCells
