#pragma once

#include "JournalRow.h"

#include <DocType.h>

#include <QList>
#include <QString>
#include <QVariantList>

#include <memory>
#include <vector>

class Connector;

// The reads of a document journal: which document tables and kind numbers a journal kind
// ("Money", "Product", anything else for all) and the kind pop-up's tag ask for, the
// condition and parameters of each read, and the merged lines of one period by date.
class JournalQueries
{
public:
    struct Query
    {
        DocType::Family family = DocType::Family::Product;
        // Raw kind numbers in the order they are bound; a tag outside every list stays as typed.
        QList<qint64> kinds;
    };

    // The journal's document kinds, each family in the order of its pop-up entries (each kind's
    // family is `DocType::family`).
    static const QList<DocType> &moneyTypes();
    static const QList<DocType> &productTypes();
    static const QList<DocType> &propertyTypes();

    static QList<Query> queriesFor(const QString &documentTypes, qint64 tag);
    // "WHERE date>=? AND date<? AND( doc_type_id=? OR doc_type_id=?)" for two kinds: the
    // period's condition, as every report reads it.
    static QString condition(const QList<qint64> &kinds);
    // The two bounds as seconds (fraction kept), then every kind number.
    static QVariantList parameters(double start, double end, const QList<qint64> &kinds);
    // The lines of the documents dated from `start` (included) to `end` (not included) of every
    // query, by date (on one date in the order of the queries); none when a read failed.
    static std::vector<std::unique_ptr<JournalRow>> load(Connector &connector, const QList<Query> &queries,
                                                         double start, double end);
};
