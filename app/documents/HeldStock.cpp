#include "HeldStock.h"

#include "PostingTexts.h"

#include <Connector.h>
#include <SqlInList.h>

#include <algorithm>

namespace {

// A warehouse deleted in an older file (or by another program) may still hold stock: it has no
// name left, only its number.
QString warehouseText(const SqlRow &row)
{
    if (row.isNull(2))
        return PostingTexts::tr("the deleted warehouse #%1").arg(row.integer(1));
    return QStringLiteral("'%1'").arg(row.text(2));
}

// "8.0 on 'Main'", "3.0 reserved on 'Main'", "8.0 and 3.0 reserved on 'Main'": a reserve is held
// beside what is on the shelf, so a level of nothing on it but a reserve still says what it holds.
QString levelText(double amount, double reserved, const QString &warehouse)
{
    using PostingTexts::number;
    if (reserved == 0)
        return PostingTexts::tr("%1 on %2").arg(number(amount), warehouse);
    if (amount == 0)
        return PostingTexts::tr("%1 reserved on %2").arg(number(reserved), warehouse);
    return PostingTexts::tr("%1 and %2 reserved on %3").arg(number(amount), number(reserved), warehouse);
}

} // namespace

std::optional<HeldStock> HeldStock::read(Connector &connector, const QList<qint64> &productIDs)
{
    HeldStock held;
    if (productIDs.isEmpty())
        return held;
    QVariantList params;
    // A reserve is held on the warehouse as well (as the mark's own check counts it).
    const QString text =
        QStringLiteral(
            "SELECT stock_row.product_id, stock_row.stock_id, stock.name, stock_row.amount, "
            "stock_row.amount_reserved FROM stock_row LEFT JOIN stock ON stock.id=stock_row.stock_id WHERE "
            "(stock_row.amount<>0 OR stock_row.amount_reserved<>0) AND "
            "stock_row.product_id") +
        SqlInList::bind(productIDs, params) + QStringLiteral(" ORDER BY stock_row.stock_id, stock_row.id");
    const bool read = connector.selectRows(text, params, [&held](const SqlRow &row) {
        const double amount = row.real(3);
        held.m_levels[row.integer(0)].append(
            {levelText(amount, row.real(4), warehouseText(row)), !row.isNull(2) && amount > 0});
    });
    if (!read)
        return std::nullopt;
    return held;
}

QString HeldStock::where(qint64 productID) const
{
    QStringList texts;
    for (const Level &level : m_levels.value(productID))
        texts.append(level.text);
    return texts.join(QStringLiteral(", "));
}

bool HeldStock::canLeave(qint64 productID) const
{
    const QList<Level> levels = m_levels.value(productID);
    return std::any_of(levels.begin(), levels.end(), [](const Level &level) { return level.canLeave; });
}
