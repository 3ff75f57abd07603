#pragma once

#include "MappingList.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class Connector;
class QObject;
struct QMetaObject;

// Loads the related records of many records of one mapping list at once: each relation is
// read for all of them together (one statement per related table, the ids bound in chunks),
// and a row several records relate to is read once and made into a record for each of them,
// since every owner owns its own. A relation's class is the one the owner's property declares,
// so owners that make placeholders only when asked are not made to. Each level of relations
// goes one deeper, and none deeper than Connector::maxRelationDepth, as reads of one record at
// a time did.
class RelationLoader
{
public:
    RelationLoader(Connector &connector, int &relationDepth);

    void load(const std::vector<QObject *> &records, const MappingList &mapping);

private:
    // The records that want one relation, with the class it is read into and the key it is
    // read by, grouped by class in the order first seen.
    struct Wanted
    {
        const QMetaObject *recordClass = nullptr;
        QList<QObject *> owners;
        QList<qint64> keys;
    };
    using Records = std::vector<std::unique_ptr<QObject>>;

    static std::vector<Wanted> wanted(const std::vector<QObject *> &records, const QString &objectField,
                                      const QString &keyField);
    // The group of the records that want that class, added when new; none without a class.
    static std::optional<size_t> groupOf(std::vector<Wanted> &groups, const QMetaObject *recordClass);
    void loadSingle(const std::vector<QObject *> &records, const RelationEntry &relation);
    void loadList(const std::vector<QObject *> &records, const RelationEntry &relation);
    void readSingles(const Wanted &wanted, const QString &setToField);
    void readLists(const Wanted &wanted, const MappingList &rows, const RelationEntry &relation);
    void loadBelow(const std::vector<QObject *> &records, const MappingList &mapping);

    Connector &m_connector;
    int &m_relationDepth;
};
