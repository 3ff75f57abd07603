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

// Reads records for the connector: one by id, or the rows of a free selection, each filled
// by column name (RecordColumns); then their related records, for all of them at once
// (RelationLoader).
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
    std::optional<std::vector<std::unique_ptr<QObject>>> rows(const MappingList &mapping,
                                                              const RecordColumns &columns,
                                                              const std::optional<QString> &sql,
                                                              const QVariantList &params, bool absoluteFree);
    void loadRelations(const QMetaObject &recordClass, const std::vector<QObject *> &records,
                       const MappingList &mapping);

    Connector &m_connector;
    int &m_relationDepth;
};
