#pragma once

#include "MappingList.h"
#include "RecordColumns.h"

#include <QMetaObject>
#include <QString>
#include <QVariantList>

#include <memory>
#include <optional>
#include <vector>

class Connector;
class QObject;
struct sqlite3_stmt;

// Reads records for the connector: one by id, or the rows of a free selection, each filled
// by column position and with its related records loaded (no deeper than
// Connector::maxRelationDepth).
class RecordReader
{
public:
    RecordReader(Connector &connector, int &relationDepth);

    std::unique_ptr<QObject> readById(const QMetaObject &recordClass, const QString &name, qint64 id);
    std::vector<std::unique_ptr<QObject>> select(const QMetaObject &recordClass, const QString &name,
                                                 const std::optional<QString> &sql,
                                                 const QVariantList &params, bool absoluteFree,
                                                 bool withRelations = true);

private:
    std::unique_ptr<QObject> recordFromRow(const QMetaObject &recordClass, const RecordColumns &columns,
                                           sqlite3_stmt *statement);
    void loadRelations(QObject &record, const MappingList &mapping);
    void loadSingle(QObject &record, const RelationEntry &relation);
    void loadList(QObject &record, const RelationEntry &relation);

    Connector &m_connector;
    int &m_relationDepth;
};
