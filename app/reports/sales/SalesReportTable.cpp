#include "SalesReportTable.h"

#include "SalesReportRows.h"
#include "TotalRowForPeriodSell.h"

#include <NameOrder.h>
#include <ReportTable.h>

#include <QCoreApplication>

namespace SalesReportTable {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("SalesReportTable", text);
}

const PeriodSellReportRow &sales(const ModelsProtocol &row)
{
    return static_cast<const PeriodSellReportRow &>(row);
}

// A loss in red; other cells keep the row's colour.
QVariant lossStyle(const Decimal &value, int role)
{
    return role == Qt::ForegroundRole && value.isNegative() ? QVariant(QColor(Qt::red)) : QVariant();
}

} // namespace

QList<ReportColumn> columns()
{
    ReportColumn name = ReportColumn::plain(QStringLiteral("name"), tr("Name"), 260).wrapped();
    ReportColumn unit = ReportColumn::plain(QStringLiteral("unit"), tr("Unit"), 50);
    unit.alignment = Qt::AlignCenter;
    ReportColumn profit = ReportColumn::amount(QStringLiteral("profit"), tr("Profit"), 80);
    profit.style = [](const ModelsProtocol &row, int role) { return lossStyle(sales(row).profit(), role); };
    ReportColumn percent = ReportColumn::amount(QStringLiteral("percent"), QStringLiteral("%"), 60)
                               .as(ReportColumn::Format::Percent);
    percent.style = [](const ModelsProtocol &row, int role) {
        return lossStyle(sales(row).percentFraction(), role);
    };
    return {name,
            unit,
            ReportColumn::amount(QStringLiteral("amount"), tr("Pcs"), 70),
            ReportColumn::amount(QStringLiteral("packs"), tr("Packs"), 70),
            ReportColumn::amount(QStringLiteral("baseSum"), tr("Base Total"), 80),
            ReportColumn::amount(QStringLiteral("priceSum"), tr("Price Total"), 80),
            profit,
            percent};
}

std::unique_ptr<ReportTable> build(Connector &connector, const SalesReportRequest &request)
{
    auto table = std::make_unique<ReportTable>(columns());
    ReportRowTree &tree = table->rows();
    for (std::unique_ptr<PeriodSellReportRow> &row : SalesReportRows::prepareReportData(connector, request))
        tree.append(std::move(row));
    tree.link();
    tree.sortLevels(
        [](const ReportRow &a, const ReportRow &b) { return NameOrder::less(a.name(), b.name()); }, false);
    tree.sumUp(PeriodSellReportRow::summedFigures());
    auto total = std::make_unique<TotalRowForPeriodSell>(SalesRowKind::Total, 0, tr("TOTAL"));
    tree.sumInto(*total, PeriodSellReportRow::summedFigures());
    tree.append(std::move(total));
    showOnly(tree, false);
    return table;
}

void showOnly(ReportRowTree &tree, bool groupsOnly)
{
    tree.setRowFilter([groupsOnly](const ReportRow &row) {
        if (row.kind() == ReportRow::Kind::Total)
            return row.hasNonZeroFigure();
        return !groupsOnly || row.kind() != ReportRow::Kind::Item || !row.parentNode();
    });
}

} // namespace SalesReportTable
