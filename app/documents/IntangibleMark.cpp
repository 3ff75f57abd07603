#include "IntangibleMark.h"

#include "DocumentModel.h"
#include "StockMovements.h"

#include <Connector.h>
#include <Formatting.h>
#include <Product.h>
#include <SqlInList.h>

#include <DocType.h>

#include <optional>

QString IntangibleMark::refusal(Connector &connector, const Product &product, const Product *stored)
{
    if (!product.isIntangible() || !stored || stored->isIntangible())
        return {};
    QString why = stockRefusal(connector, product);
    if (why.isEmpty())
        why = documentRefusal(connector, product);
    return why;
}

QString IntangibleMark::stockRefusal(Connector &connector, const Product &product)
{
    QString why;
    // A reserve is held on the warehouse as well.
    const bool read = connector.selectRows(
        QStringLiteral(
            "SELECT stock_row.stock_id, stock.name FROM stock_row LEFT JOIN stock ON "
            "stock.id=stock_row.stock_id "
            "WHERE stock_row.product_id=? AND (stock_row.amount<>0 OR stock_row.amount_reserved<>0) "
            "ORDER BY stock_row.id LIMIT 1"),
        {product.id()}, [&](const SqlRow &row) {
            // A warehouse deleted in an older file (or by another program) has only its number left.
            why = row.isNull(1) ? tr("'%1' is held on the deleted warehouse #%2: a product with stock cannot "
                                     "be marked intangible.")
                                      .arg(product.name())
                                      .arg(row.integer(0))
                                : tr("'%1' is held on the warehouse '%2': a product with stock cannot be "
                                     "marked intangible.")
                                      .arg(product.name(), row.text(1));
        });
    if (!read)
        return connector.readFailureText();
    return why;
}

QString IntangibleMark::documentRefusal(Connector &connector, const Product &product)
{
    QVariantList params{product.id()};
    const QString text =
        QStringLiteral("SELECT d.doc_type_id, d.doc_number, d.date, d.is_confirmed FROM product_doc_row r "
                       "JOIN product_doc d ON d.id=r.doc_id WHERE r.product_id=? AND d.doc_type_id%1 "
                       "ORDER BY d.date DESC, d.id DESC LIMIT 1")
            .arg(SqlInList::bind(StockMovements::kinds(), params));
    std::optional<QString> document;
    const bool read = connector.selectRows(text, params, [&](const SqlRow &row) {
        const QString kind = DocumentModel::tr(qPrintable(DocType::typeFromInt(row.integer(0)).name()));
        const QString date = Formatting::shortDateText(QDateTime::fromSecsSinceEpoch(row.integer(2)));
        document = row.integer(3) != 0
                       ? tr("'%1' stands in the confirmed document '%2' #%3 of %4: a product in a document "
                            "that moves stock cannot be marked intangible.")
                             .arg(product.name(), kind, QString::number(row.integer(1)), date)
                       : tr("'%1' stands in the draft document '%2' of %3: a product in a document that "
                            "moves stock cannot be marked intangible.")
                             .arg(product.name(), kind, date);
    });
    if (!read)
        return connector.readFailureText();
    return document.value_or(QString());
}
