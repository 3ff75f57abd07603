#pragma once

#include <QString>
#include <QVariantList>

// The "IN (?,…)" of a report's statement over a list of values (kinds, ids), the values bound
// as its parameters, never written into the text.
//
//     QVariantList params{from, to};
//     const QString sql = "SELECT … WHERE date>=? AND date<? AND doc_type_id" +
//                         SqlInList::bind(DocType::rawValues({DocType::SellProduct}), params);
namespace SqlInList {

// "?,?,?": one mark per value.
QString marks(qsizetype count);
// " IN (?,?,?)" for the values, which are appended to `params` in order.
QString bind(const QVariantList &values, QVariantList &params);
QString bind(const QList<qint64> &ids, QVariantList &params);

} // namespace SqlInList
