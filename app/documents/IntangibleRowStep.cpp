#include "IntangibleRowStep.h"

#include "DocumentValueCheck.h"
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

// The stored mark of each product the rows name, by id; nothing when the read failed.
std::optional<QHash<qint64, bool>> storedMarks(const PostingRun &run)
{
    QList<qint64> ids;
    for (const ProductDocumentRow *row : run.product().rows()) {
        if (row->product() && !ids.contains(row->product()->id()))
            ids.append(row->product()->id());
    }
    QHash<qint64, bool> marks;
    if (ids.isEmpty())
        return marks;
    QVariantList params;
    const QString text =
        QStringLiteral("SELECT id, is_intangible FROM product WHERE id") + SqlInList::bind(ids, params);
    const bool read = run.store().connector().selectRows(
        text, params, [&marks](const SqlRow &row) { marks.insert(row.integer(0), row.integer(1) != 0); });
    if (!read)
        return std::nullopt;
    return marks;
}

} // namespace

bool IntangibleRowStep::readMarks(PostingRun &run)
{
    const std::optional<QHash<qint64, bool>> marks = storedMarks(run);
    if (!marks)
        return run.fail(run.store().connector().readFailureText() + QLatin1Char('\n'));
    QString refused;
    const QList<ProductDocumentRow *> rows = run.product().rows();
    for (int i = 0; i < rows.size(); ++i) {
        Product *product = rows.at(i)->product();
        // A product no longer stored keeps its copy's mark.
        if (!product || !marks->contains(product->id()))
            continue;
        product->setIsIntangible(marks->value(product->id()));
        if (product->isIntangible() && run.kind() != DocType::SellProduct)
            refused += tr("%1: the product is marked intangible, and %2 takes goods only.\n")
                           .arg(DocumentValueCheck::rowName(i, *rows.at(i)), kindName(run.kind()));
    }
    return refused.isEmpty() || run.fail(refused);
}

QString IntangibleRowStep::saleRefusal(const Product &product)
{
    if (!product.isIntangible())
        return {};
    return tr("'%1' is intangible: it is sold with %2.\n")
        .arg(product.name(), kindName(DocType::SellIntangibles));
}
