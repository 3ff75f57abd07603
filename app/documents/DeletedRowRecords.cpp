#include "DeletedRowRecords.h"

#include "DocumentValueCheck.h"
#include "PostingRun.h"
#include "PostingTexts.h"
#include "ProductDocument.h"
#include "StockMovements.h"

#include <SqlInList.h>
#include <StoredRecord.h>

using PostingTexts::tr;

namespace {

// A warehouse the kind moves the rows on, with the words for it once it is gone.
struct Warehouse
{
    qint64 id = 0;
    QString goneLine;
};

// A warehouse never chosen (0) is no deleted one: the stock steps refuse it in their own words.
QList<Warehouse> warehousesMoved(const PostingRun &run)
{
    const ProductDocument &document = run.product();
    QList<Warehouse> warehouses;
    if (StockMovements::isIssue(run.kind()) && document.stockFromID() != 0)
        warehouses.append(
            {document.stockFromID(), tr("%1: the warehouse #%2 it leaves is no longer stored.\n")});
    if (StockMovements::isReceipt(run.kind()) && document.stockToID() != 0)
        warehouses.append(
            {document.stockToID(), tr("%1: the warehouse #%2 it goes to is no longer stored.\n")});
    return warehouses;
}

std::optional<QSet<qint64>> storedWarehouses(Connector &connector, const QList<Warehouse> &warehouses)
{
    QSet<qint64> stored;
    if (warehouses.isEmpty())
        return stored;
    QList<qint64> ids;
    for (const Warehouse &warehouse : warehouses)
        ids.append(warehouse.id);
    QVariantList params;
    const QString text = QStringLiteral("SELECT id FROM stock WHERE id") + SqlInList::bind(ids, params);
    const bool read =
        connector.selectRows(text, params, [&stored](const SqlRow &row) { stored.insert(row.integer(0)); });
    if (!read)
        return std::nullopt;
    return stored;
}

} // namespace

std::optional<QString> DeletedRowRecords::refusal(const PostingRun &run, const QSet<qint64> &storedProducts)
{
    const QList<Warehouse> warehouses = warehousesMoved(run);
    const std::optional<QSet<qint64>> stored = storedWarehouses(run.store().connector(), warehouses);
    if (!stored)
        return std::nullopt;
    QString lines;
    const QList<ProductDocumentRow *> rows = run.product().rows();
    for (int i = 0; i < rows.size(); ++i) {
        const Product *product = rows.at(i)->product();
        const QString row = DocumentValueCheck::rowName(i, *rows.at(i));
        // Whatever the row's copy of the product says.
        if (!product || !storedProducts.contains(product->id()))
            lines += tr("%1: the product is no longer stored.\n").arg(row);
        for (const Warehouse &warehouse : warehouses) {
            if (!stored->contains(warehouse.id))
                lines += warehouse.goneLine.arg(row, QString::number(warehouse.id));
        }
    }
    return lines.isEmpty() ? lines : lines + StoredRecord::deletedText() + QLatin1Char('\n');
}
