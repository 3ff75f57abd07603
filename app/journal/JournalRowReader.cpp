#include "JournalRowReader.h"

#include "JournalQueries.h"

#include <Connector.h>
#include <SqlRow.h>

namespace {

// A related table named by a document column (an empty table: the family has none).
struct Relation
{
    QString table;
    QString column;
};

// A document table and the related tables of its source, target and caption item.
struct Table
{
    QString documents;
    Relation from;
    Relation to;
    Relation item;
};

// The statement's columns; each name follows the id that names it.
enum Column {
    Id,
    DocTypeId,
    DocNumber,
    Date,
    DocSum,
    Confirmed,
    Correction,
    ParentDocId,
    Comment,
    ContragentName = 10,
    ManagerName = 12,
    FromName = 14,
    ToName = 16,
    ItemName = 18
};

// "<id>, <alias>.name" and its join, or no relation at all.
QString relatedColumns(const Relation &relation, const char *alias)
{
    if (relation.table.isEmpty())
        return QStringLiteral(", 0, NULL");
    return QStringLiteral(", d.%1, %2.name").arg(relation.column, QLatin1String(alias));
}

QString join(const Relation &relation, const char *alias)
{
    if (relation.table.isEmpty())
        return {};
    return QStringLiteral(" LEFT JOIN %1 %2 ON %2.id=d.%3")
        .arg(relation.table, QLatin1String(alias), relation.column);
}

const Table &tableOf(JournalRow::Family family)
{
    static const Table products{QStringLiteral("product_doc"),
                                {QStringLiteral("stock"), QStringLiteral("stock_from_id")},
                                {QStringLiteral("stock"), QStringLiteral("stock_to_id")},
                                {}};
    static const Table money{QStringLiteral("money_doc"),
                             {QStringLiteral("account"), QStringLiteral("account_from_id")},
                             {QStringLiteral("account"), QStringLiteral("account_to_id")},
                             {QStringLiteral("expend"), QStringLiteral("expend_id")}};
    static const Table properties{
        QStringLiteral("property_doc"), {}, {}, {QStringLiteral("property"), QStringLiteral("property_id")}};
    switch (family) {
    case JournalRow::Family::Money:
        return money;
    case JournalRow::Family::Property:
        return properties;
    case JournalRow::Family::Product:
        break;
    }
    return products;
}

// The period's documents are chosen by the journal's own condition in a subquery, so its
// column names stay unqualified and the date index serves it as before.
QString statement(const Table &table, const QList<qint64> &kinds)
{
    return QStringLiteral("SELECT d.id, d.doc_type_id, d.doc_number, d.date, d.doc_sum, d.is_confirmed, "
                          "d.is_correction, d.parent_doc_id, d.comment, d.contragent_id, c.name, "
                          "d.manager_id, m.name") +
           relatedColumns(table.from, "f") + relatedColumns(table.to, "t") + relatedColumns(table.item, "i") +
           QStringLiteral(" FROM (SELECT * FROM %1 %2) d LEFT JOIN contragent c ON c.id=d.contragent_id "
                          "LEFT JOIN manager m ON m.id=d.manager_id")
               .arg(table.documents, JournalQueries::condition(kinds)) +
           join(table.from, "f") + join(table.to, "t") + join(table.item, "i");
}

} // namespace

JournalRowReader::JournalRowReader(Connector &connector) : m_connector(connector) {}

JournalRowReader::~JournalRowReader() = default;

QString JournalRowReader::name(Names &names, const SqlRow &row, int column)
{
    if (row.isNull(column))
        return {};
    const qint64 id = row.integer(column - 1);
    auto found = names.constFind(id);
    if (found == names.constEnd())
        found = names.insert(id, row.text(column));
    return found.value();
}

bool JournalRowReader::read(JournalRow::Family family, const QList<qint64> &kinds, double start, double end,
                            std::vector<std::unique_ptr<JournalRow>> &rows)
{
    const Table &table = tableOf(family);
    Names &contragents = m_names[QStringLiteral("contragent")];
    Names &managers = m_names[QStringLiteral("manager")];
    Names &froms = m_names[table.from.table];
    Names &tos = m_names[table.to.table];
    Names &items = m_names[table.item.table];
    std::vector<std::unique_ptr<JournalRow>> read;
    const bool complete = m_connector.selectRows(
        statement(table, kinds), JournalQueries::parameters(start, end, kinds), [&](const SqlRow &row) {
            JournalRow::Stored stored;
            stored.id = row.integer(Id);
            stored.docTypeID = row.integer(DocTypeId);
            stored.docNumber = row.integer(DocNumber);
            stored.date = row.integer(Date);
            stored.docSum = row.real(DocSum);
            stored.confirmed = row.integer(Confirmed) != 0;
            stored.correction = row.integer(Correction) != 0;
            stored.parentDocID = row.integer(ParentDocId);
            stored.comment = row.text(Comment);
            stored.contragentID = row.integer(ContragentName - 1);
            stored.managerID = row.integer(ManagerName - 1);
            stored.fromID = row.integer(FromName - 1);
            stored.toID = row.integer(ToName - 1);
            stored.itemID = row.integer(ItemName - 1);
            JournalRow::Names names{name(contragents, row, ContragentName), name(managers, row, ManagerName),
                                    name(froms, row, FromName), name(tos, row, ToName),
                                    name(items, row, ItemName)};
            read.push_back(std::make_unique<JournalRow>(family, std::move(stored), std::move(names)));
        });
    if (!complete)
        return false;
    rows.insert(rows.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
    return true;
}
