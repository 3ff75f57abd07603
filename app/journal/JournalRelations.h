#pragma once

#include <QObject>

#include <memory>
#include <unordered_map>

class Connector;

// The related records of documents read without them (counterparty, employees, warehouses,
// accounts, spending item, fixed asset): each related table is read once, in one statement,
// and every document adopts its own copies, found by the id in its "<relation>ID" property.
// A journal of thousands of documents so costs one read per table instead of several per row.
class JournalRelations
{
public:
    explicit JournalRelations(Connector &connector);
    ~JournalRelations();

    // Gives the record a copy of each stored record its relation ids name; an id that names
    // none leaves the relation as it was (the empty record a document starts with).
    void attach(QObject &record);

private:
    using Table = std::unordered_map<qint64, std::unique_ptr<QObject>>;
    const QObject *find(const QMetaObject &recordClass, qint64 id);

    Connector &m_connector;
    std::unordered_map<const QMetaObject *, Table> m_tables;
};
