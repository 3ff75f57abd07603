#include "StockReportTable.h"

#include <NameOrder.h>

std::unique_ptr<StockReportTable> StockReportTable::build(const StockFigures &figures, const QDateTime &date)
{
    auto table = std::make_unique<StockReportTable>();
    table->m_date = date;
    table->m_warehouses = figures.warehouses;
    if (figures.groups.isEmpty() && figures.products.isEmpty())
        return table;
    table->addRows(figures);
    ReportRowTree &tree = table->rows();
    tree.link();
    table->sortChildrenByName();
    QStringList identifiers;
    for (qsizetype position = 0; position < figures.warehouses.size(); ++position)
        identifiers << ReportStockRow::amountIdentifier(position) << ReportStockRow::sumIdentifier(position);
    tree.sumUp(identifiers);
    const auto *total = static_cast<const ReportStockRow *>(tree.rows().constLast());
    table->chooseWarehouses(*total);
    table->setColumns(columnsFor(table->warehouseCount()));
    return table;
}

void StockReportTable::addRows(const StockFigures &figures)
{
    ReportRowTree &tree = rows();
    tree.reserve(static_cast<std::size_t>(figures.groups.size() + figures.products.size() + 2));
    tree.append(std::make_unique<ReportStockRow>(ReportRow::Kind::Title));
    for (const StockFigures::Group &group : figures.groups) {
        ReportRow &row = tree.append(std::make_unique<ReportStockRow>(ReportRow::Kind::Group, group.id));
        row.setValue(QStringLiteral("name"), group.name);
        if (group.parentID != 0)
            row.setParentGroup(group.parentID, row.table());
    }
    // Every product counts once in the TOTAL line, under whichever top-level row it ends up.
    QList<Decimal> totalAmounts(figures.warehouses.size());
    QList<Decimal> totalSums(figures.warehouses.size());
    for (const StockFigures::Product &product : figures.products) {
        auto row = std::make_unique<ReportStockRow>(ReportRow::Kind::Item, product.id);
        row->setValue(QStringLiteral("name"), product.name);
        row->setValue(QStringLiteral("unit"), product.unit);
        row->setFigure(QStringLiteral("cost"), product.cost);
        for (qsizetype position = 0; position < product.amounts.size(); ++position) {
            const Decimal &amount = product.amounts.at(position);
            const Decimal &sum = product.sums.at(position);
            // A figure never set reads as zero; most products lie on few of the warehouses.
            if (amount.isZero() && sum.isZero())
                continue;
            row->setStock(position, amount, sum);
            totalAmounts[position] += amount;
            totalSums[position] += sum;
        }
        if (product.parentID != 0)
            row->setParentGroup(product.parentID, QStringLiteral("ProductGroup"));
        tree.append(std::move(row));
    }
    auto total = std::make_unique<ReportStockRow>(ReportRow::Kind::Total);
    total->setValue(QStringLiteral("name"), tr("TOTAL:"));
    for (qsizetype position = 0; position < totalAmounts.size(); ++position)
        total->setStock(position, totalAmounts.at(position), totalSums.at(position));
    tree.append(std::move(total));
}

void StockReportTable::sortChildrenByName()
{
    // The top level keeps the order read (groups as stored, then products by name); below a
    // group, groups and products stand together in name order.
    for (ReportRow *row : rows().rows()) {
        if (row->children().isEmpty())
            continue;
        QList<ReportRow *> children = row->children();
        NameOrder::stableSortByName(children, [](const ReportRow *child) { return child->name(); });
        row->setChildren(children);
    }
}

void StockReportTable::chooseWarehouses(const ReportStockRow &total)
{
    // Judged from the TOTAL line, whether or not it is shown.
    for (qsizetype position = 0; position < m_warehouses.size(); ++position) {
        if (!total.amount(position).isZero())
            m_shown.append(position);
    }
}

QStringList StockReportTable::warehouseNames() const
{
    QStringList names;
    for (qsizetype position : m_shown)
        names.append(m_warehouses.at(position).name);
    return names;
}

StockData StockReportTable::stockData(const ReportStockRow &row, qsizetype column) const
{
    const qsizetype position = m_shown.value(column, -1);
    if (position < 0)
        return {};
    return {m_warehouses.at(position).name, row.amount(position), row.sum(position), Decimal()};
}

Decimal StockReportTable::amountTotal(const ReportStockRow &row) const
{
    Decimal total;
    for (qsizetype position : m_shown)
        total += row.amount(position);
    return total;
}

Decimal StockReportTable::sumTotal(const ReportStockRow &row) const
{
    Decimal total;
    for (qsizetype position : m_shown)
        total += row.sum(position);
    return total;
}

QList<ReportStockRow *> StockReportTable::reportRows() const
{
    QList<ReportStockRow *> shown;
    for (ReportRow *row : rows().shownDepthFirst())
        shown.append(static_cast<ReportStockRow *>(row));
    return shown;
}

QList<ReportColumn> StockReportTable::columnsFor(qsizetype warehouses)
{
    // The captions stand in the heading line; the header bar shows none.
    QList<ReportColumn> columns{ReportColumn::plain(QStringLiteral("name"), QString(), 170),
                                ReportColumn::plain(QStringLiteral("units"), QString(), 70),
                                ReportColumn::plain(QStringLiteral("cost"), QString(), 100)};
    for (qsizetype column = 0; column < warehouses; ++column)
        columns.append(
            ReportColumn::plain(QStringLiteral("stock_") + QString::number(column), QString(), 300));
    columns.append(ReportColumn::plain(QStringLiteral("total"), QString(), 200));
    return columns;
}
