#pragma once

#include "MappingList.h"

#include <QString>
#include <QStringList>

class Connector;
class QObject;
class TransactionLevels;

// Writes records for the connector: insert, update and delete by id, with every value bound
// as a parameter. Related records follow their owner's row, depth first; a write whose
// statements did not all succeed gives 0. Ids the writer changes are remembered per
// transaction level so a rollback can give them back.
class RecordWriter
{
public:
    RecordWriter(Connector &connector, TransactionLevels &transactions);

    int insert(QObject &record, const QString &name);
    int update(QObject &record, const QString &name);
    int remove(QObject &record);
    // Rewrites only the named properties' columns of the record's row (its class's own list).
    int updateFields(QObject &record, const QStringList &properties);

private:
    int write(QObject &record, const QString &name, bool inserting);
    bool writeRow(QObject &record, const QString &name, const MappingList &mapping, bool inserting);
    // The insert over the columns naming the table's rows that the open file holds: a table or
    // column it lacks (a file of an earlier version, a project made in parts) names no row.
    QString insertText(const MappingList &mapping);
    bool writeRelations(QObject &record, const MappingList &mapping, bool inserting);
    bool writeRelated(QObject &related, bool forceInsert);
    bool writeList(QObject &record, const RelationEntry &relation, bool inserting);
    void changeId(QObject &record, qint64 id);

    Connector &m_connector;
    TransactionLevels &m_transactions;
};
