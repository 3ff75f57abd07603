#include "JournalRowReader.h"

#include "JournalQueries.h"

#include <Connector.h>
#include <ProductDocument.h>
#include <RecordNames.h>
#include <SqlRow.h>

#include <QSet>

namespace {

// A document table and the columns of its source, target and caption item with the tables they
// name (an empty table: the family has none).
struct Relation
{
    QString table;
    QString column;
};

struct Table
{
    QString documents;
    Relation from;
    Relation to;
    Relation item;
};

// The statement's columns.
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
    ContragentId,
    ManagerId,
    FromId,
    ToId,
    ItemId
};

const QString warehouses = QStringLiteral("stock");

// What a line shows for a record it names that is no longer stored: a warehouse by its number,
// as the document's editor names it; nothing for the others.
QString goneName(const QString &table, qint64 id)
{
    return table == warehouses ? ProductDocument::deletedStockName(id) : QString();
}

const Relation contragents{QStringLiteral("contragent"), QStringLiteral("contragent_id")};
const Relation managers{QStringLiteral("manager"), QStringLiteral("manager_id")};

const Table &tableOf(DocType::Family family)
{
    static const Table products{QStringLiteral("product_doc"),
                                {warehouses, QStringLiteral("stock_from_id")},
                                {warehouses, QStringLiteral("stock_to_id")},
                                {}};
    static const Table money{QStringLiteral("money_doc"),
                             {QStringLiteral("account"), QStringLiteral("account_from_id")},
                             {QStringLiteral("account"), QStringLiteral("account_to_id")},
                             {QStringLiteral("expend"), QStringLiteral("expend_id")}};
    static const Table properties{
        QStringLiteral("property_doc"), {}, {}, {QStringLiteral("property"), QStringLiteral("property_id")}};
    switch (family) {
    case DocType::Family::Money:
        return money;
    case DocType::Family::Property:
        return properties;
    case DocType::Family::Product:
    case DocType::Family::None:
        break;
    }
    return products;
}

QString idColumn(const Relation &relation)
{
    return relation.table.isEmpty() ? QStringLiteral("0") : relation.column;
}

// The documents' own columns and the ids of what they name; the names are read apart, once per
// record, rather than joined into every row (a year's journal names the same few records
// thousands of times).
QString statement(const Table &table, const QList<qint64> &kinds)
{
    return QStringLiteral("SELECT id, doc_type_id, doc_number, date, doc_sum, is_confirmed, is_correction, "
                          "parent_doc_id, comment, contragent_id, manager_id, %1, %2, %3 FROM %4 %5")
        .arg(idColumn(table.from), idColumn(table.to), idColumn(table.item), table.documents,
             JournalQueries::condition(kinds));
}

} // namespace

JournalRowReader::JournalRowReader(Connector &connector) : m_connector(connector) {}

JournalRowReader::~JournalRowReader() = default;

JournalRowReader::Names &JournalRowReader::namesOf(const QString &table,
                                                   const std::vector<JournalRow::Stored> &lines,
                                                   qint64 JournalRow::Stored::*column)
{
    Names &names = m_names[table];
    if (table.isEmpty())
        return names;
    QSet<qint64> missing;
    for (const JournalRow::Stored &line : lines) {
        const qint64 id = line.*column;
        if (id != 0 && !names.contains(id))
            missing.insert(id);
    }
    if (missing.isEmpty())
        return names;
    const Names found = RecordNames::read(m_connector, table, missing);
    // A record no longer stored is not asked for again.
    for (const qint64 id : std::as_const(missing))
        names.insert(id, found.contains(id) ? found.value(id) : goneName(table, id));
    return names;
}

QString JournalRowReader::nameIn(const Names &names, qint64 id)
{
    return id == 0 ? QString() : names.value(id);
}

bool JournalRowReader::read(DocType::Family family, const QList<qint64> &kinds, double start, double end,
                            std::vector<std::unique_ptr<JournalRow>> &rows)
{
    const Table &table = tableOf(family);
    std::vector<JournalRow::Stored> read;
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
            stored.contragentID = row.integer(ContragentId);
            stored.managerID = row.integer(ManagerId);
            stored.fromID = row.integer(FromId);
            stored.toID = row.integer(ToId);
            stored.itemID = row.integer(ItemId);
            read.push_back(std::move(stored));
        });
    if (!complete)
        return false;
    const Names &contragentNames = namesOf(contragents.table, read, &JournalRow::Stored::contragentID);
    const Names &managerNames = namesOf(managers.table, read, &JournalRow::Stored::managerID);
    const Names &fromNames = namesOf(table.from.table, read, &JournalRow::Stored::fromID);
    const Names &toNames = namesOf(table.to.table, read, &JournalRow::Stored::toID);
    const Names &itemNames = namesOf(table.item.table, read, &JournalRow::Stored::itemID);
    rows.reserve(rows.size() + read.size());
    for (JournalRow::Stored &stored : read) {
        JournalRow::Names names{nameIn(contragentNames, stored.contragentID),
                                nameIn(managerNames, stored.managerID), nameIn(fromNames, stored.fromID),
                                nameIn(toNames, stored.toID), nameIn(itemNames, stored.itemID)};
        rows.push_back(std::make_unique<JournalRow>(family, std::move(stored), std::move(names)));
    }
    return true;
}
