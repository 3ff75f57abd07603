#include "IntangibleRowStep.h"

#include "DeletedRowRecords.h"
#include "DocumentValueCheck.h"
#include "HeldStock.h"
#include "PostingRun.h"
#include "PostingTexts.h"
#include "ProductDocument.h"

#include <SqlInList.h>

#include <QHash>

#include <optional>

using PostingTexts::tr;

namespace {

QString kindName(DocType kind)
{
    return DocumentModel::tr(qPrintable(kind.name()));
}

QList<qint64> productIDs(const PostingRun &run)
{
    QList<qint64> ids;
    for (const ProductDocumentRow *row : run.product().rows()) {
        if (row->product() && !ids.contains(row->product()->id()))
            ids.append(row->product()->id());
    }
    return ids;
}

QSet<qint64> storedIDs(const QHash<qint64, bool> &marks)
{
    const QList<qint64> ids = marks.keys();
    return {ids.begin(), ids.end()};
}

// The stored mark of each product, by id; nothing when the read failed.
std::optional<QHash<qint64, bool>> storedMarks(Connector &connector, const QList<qint64> &ids)
{
    QHash<qint64, bool> marks;
    if (ids.isEmpty())
        return marks;
    QVariantList params;
    const QString text =
        QStringLiteral("SELECT id, is_intangible FROM product WHERE id") + SqlInList::bind(ids, params);
    const bool read = connector.selectRows(
        text, params, [&marks](const SqlRow &row) { marks.insert(row.integer(0), row.integer(1) != 0); });
    if (!read)
        return std::nullopt;
    return marks;
}

// Where nothing of an older file's marked stock can leave a warehouse (less than nothing held, or
// held only on a deleted warehouse), selling it is no way out: the stock comes back first.
QString bringBackWords()
{
    return tr("Take the Intangible mark off in Products and bring the stock back with %1 or %2.")
        .arg(kindName(DocType::BuyProduct), kindName(DocType::AddProduct));
}

// Why a sale of intangibles cannot hold the row: goods, or an older file's marked product with stock.
QString intangiblesSaleRefusal(const QString &row, const Product &product, const HeldStock &held)
{
    if (!product.isIntangible())
        return tr("%1: the product is not marked intangible: goods are sold with %2.\n")
            .arg(row, kindName(DocType::SellProduct));
    if (!held.holds(product.id()))
        return {};
    if (!held.canLeave(product.id()))
        return tr("%1: the product is marked intangible but holds %2.").arg(row, held.where(product.id())) +
               QLatin1Char(' ') + bringBackWords() + QLatin1Char('\n');
    return tr("%1: the product is marked intangible but holds %2. Take the Intangible mark off in Products "
              "to sell them from the warehouse with %3.\n")
        .arg(row, held.where(product.id()), kindName(DocType::SellProduct));
}

// Why a sale of goods cannot hold a marked product: where it is sold, or, for stock an older file
// holds, how to sell that.
QString goodsSaleRefusal(const Product &product, const HeldStock &held)
{
    if (!held.holds(product.id()))
        return tr("'%1' is intangible: it is sold with %2.\n")
            .arg(product.name(), kindName(DocType::SellIntangibles));
    if (!held.canLeave(product.id()))
        return tr("'%1' is marked intangible and holds %2.").arg(product.name(), held.where(product.id())) +
               QLatin1Char(' ') + bringBackWords() + QLatin1Char('\n');
    return tr("'%1' is marked intangible and holds %2. Take the Intangible mark off in Products to sell them "
              "from the warehouse.\n")
        .arg(product.name(), held.where(product.id()));
}

// Why a purchase, addition, return, move or write-off cannot hold a marked product. A move or a
// write-off takes from a warehouse: where nothing can leave one, the way out is to bring it back.
QString goodsOnlyRefusal(DocType kind, const QString &row, const Product &product, const HeldStock &held)
{
    QString line =
        tr("%1: the product is marked intangible, and %2 takes goods only.").arg(row, kindName(kind));
    const bool takesFromStock = kind == DocType::MoveProduct || kind == DocType::DeleteProduct;
    if (held.holds(product.id()) && takesFromStock && !held.canLeave(product.id()))
        line += QLatin1Char(' ') + tr("It holds %1.").arg(held.where(product.id())) + QLatin1Char(' ') +
                bringBackWords();
    else if (held.holds(product.id()))
        line +=
            QLatin1Char(' ') + tr("It holds %1. Take the Intangible mark off in Products, and %2 takes it "
                                  "as goods.")
                                   .arg(held.where(product.id()), kindName(kind));
    return line + QLatin1Char('\n');
}

QString rowRefusal(DocType kind, const QString &row, const Product &product, const HeldStock &held)
{
    if (kind == DocType::SellIntangibles)
        return intangiblesSaleRefusal(row, product, held);
    if (!product.isIntangible())
        return {};
    if (kind == DocType::SellProduct)
        return goodsSaleRefusal(product, held);
    return goodsOnlyRefusal(kind, row, product, held);
}

} // namespace

bool IntangibleRowStep::readMarks(PostingRun &run)
{
    Connector &connector = run.store().connector();
    const QList<qint64> ids = productIDs(run);
    const std::optional<QHash<qint64, bool>> marks = storedMarks(connector, ids);
    // Only a marked product's stock is ever said: goods need no read.
    const std::optional<HeldStock> held =
        marks ? HeldStock::read(connector, marks->keys(true)) : std::nullopt;
    const std::optional<QString> deleted =
        held ? DeletedRowRecords::refusal(run, storedIDs(*marks)) : std::nullopt;
    if (!deleted)
        return run.fail(connector.readFailureText() + QLatin1Char('\n'));
    QString refused;
    const QList<ProductDocumentRow *> rows = run.product().rows();
    for (int i = 0; i < rows.size(); ++i) {
        Product *product = rows.at(i)->product();
        // A row of a product deleted since is refused with the other deleted records.
        if (!product || !marks->contains(product->id()))
            continue;
        product->setIsIntangible(marks->value(product->id()));
        refused += rowRefusal(run.kind(), DocumentValueCheck::rowName(i, *rows.at(i)), *product, *held);
    }
    refused += *deleted;
    return refused.isEmpty() || run.fail(refused);
}
