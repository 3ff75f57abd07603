#pragma once

#include "MappingList.h"
#include "PropertyCall.h"

#include <QList>
#include <QMetaProperty>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class Connector;
class QObject;
class RecordColumns;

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

    // `records` are all of `recordClass`: the connector made them from it.
    void load(const QMetaObject &recordClass, const std::vector<QObject *> &records,
              const MappingList &mapping);

private:
    // The records that want one relation, with the class it is read into, the owners' property
    // it is set through and the key it is read by.
    struct Wanted
    {
        const QMetaObject *recordClass = nullptr;
        QMetaProperty property;
        PropertyCall setter;
        QList<QObject *> owners;
        QList<qint64> keys;
    };
    using Records = std::vector<std::unique_ptr<QObject>>;

    // Nothing when the owners' class has no such relation property.
    static std::optional<Wanted> wanted(const QMetaObject &ownerClass, const std::vector<QObject *> &records,
                                        const QString &objectField, const QString &keyField);
    void loadSingle(const QMetaObject &ownerClass, const std::vector<QObject *> &records,
                    const RelationEntry &relation);
    void loadList(const QMetaObject &ownerClass, const std::vector<QObject *> &records,
                  const RelationEntry &relation);
    // The rows of the table whose column holds an owner's key, made into records for each owner
    // (in owner order); an owner with a row that could not be made gets none. None without columns.
    std::vector<Records> readPerOwner(const Wanted &wanted, const QString &table, const QString &column,
                                      const RecordColumns *columns);
    void readSingles(const Wanted &wanted);
    void readLists(const Wanted &wanted, const MappingList &rows, const RelationEntry &relation);
    // The relations of every record read, one level deeper.
    void loadBelow(const QMetaObject &recordClass, const std::vector<Records> &lists,
                   const MappingList &mapping);

    Connector &m_connector;
    int &m_relationDepth;
};
