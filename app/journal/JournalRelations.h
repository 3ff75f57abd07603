#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <unordered_map>

class Connector;

// The names the journal shows of the records a document names by id (counterparty,
// employees, warehouses, accounts, spending item, fixed asset): each related table is read
// once per load and kept as id -> name; every document's own placeholder of that relation
// gets the id and the name, and nothing more. A journal of thousands of documents so costs one
// read per table and no record copies.
class JournalRelations
{
public:
    explicit JournalRelations(Connector &connector);
    ~JournalRelations();

    // Names the record's related placeholders after the stored records their ids name; an id
    // that names none leaves the relation as it was (the empty record a document starts with).
    void attach(QObject &record);

private:
    using Names = QHash<qint64, QString>;
    const QString *find(const QMetaObject &recordClass, qint64 id);

    Connector &m_connector;
    std::unordered_map<const QMetaObject *, Names> m_tables;
};
