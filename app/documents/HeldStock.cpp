#include "HeldStock.h"

#include "PostingTexts.h"

#include <Connector.h>
#include <SqlInList.h>

std::optional<HeldStock> HeldStock::read(Connector &connector, const QList<qint64> &productIDs)
{
    HeldStock held;
    if (productIDs.isEmpty())
        return held;
    QVariantList params;
    // A reserve is held on the warehouse as well (as the mark's own check counts it).
    const QString text =
        QStringLiteral("SELECT stock_row.product_id, stock.name, stock_row.amount FROM stock_row "
                       "LEFT JOIN stock ON stock.id=stock_row.stock_id WHERE "
                       "(stock_row.amount<>0 OR stock_row.amount_reserved<>0) AND "
                       "stock_row.product_id") +
        SqlInList::bind(productIDs, params) + QStringLiteral(" ORDER BY stock_row.stock_id, stock_row.id");
    const bool read = connector.selectRows(text, params, [&held](const SqlRow &row) {
        held.m_levels[row.integer(0)].append(
            PostingTexts::tr("%1 on '%2'").arg(PostingTexts::number(row.real(2)), row.text(1)));
    });
    if (!read)
        return std::nullopt;
    return held;
}

QString HeldStock::where(qint64 productID) const
{
    return m_levels.value(productID).join(QStringLiteral(", "));
}
