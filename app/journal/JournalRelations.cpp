#include "JournalRelations.h"

#include <Connector.h>
#include <KeyValue.h>
#include <RecordCopy.h>

#include <QMetaProperty>

JournalRelations::JournalRelations(Connector &connector) : m_connector(connector) {}

JournalRelations::~JournalRelations() = default;

const QObject *JournalRelations::find(const QMetaObject &recordClass, qint64 id)
{
    auto table = m_tables.find(&recordClass);
    if (table == m_tables.end()) {
        Table rows;
        for (std::unique_ptr<QObject> &record : m_connector.freeSQLRowsOnly(recordClass)) {
            const qint64 key = record->property("id").toLongLong();
            rows.emplace(key, std::move(record));
        }
        table = m_tables.emplace(&recordClass, std::move(rows)).first;
    }
    const auto found = table->second.find(id);
    return found == table->second.end() ? nullptr : found->second.get();
}

void JournalRelations::attach(QObject &record)
{
    const QMetaObject *meta = record.metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty relation = meta->property(i);
        const QMetaObject *relatedClass = relation.metaType().metaObject();
        if (!relation.isWritable() || !relatedClass ||
            !relation.metaType().flags().testFlag(QMetaType::PointerToQObject))
            continue;
        const int idIndex = meta->indexOfProperty(QByteArray(relation.name()) + "ID");
        if (idIndex < 0)
            continue;
        const qint64 id = meta->property(idIndex).read(&record).toLongLong();
        const QObject *stored = id == 0 ? nullptr : find(*relatedClass, id);
        if (!stored)
            continue;
        // The owner's setter adopts the copy.
        std::unique_ptr<QObject> copy = RecordCopy::copy(*stored, 0);
        if (copy && KeyValue::setValue(record, relation.name(), QVariant::fromValue(copy.get())))
            copy.release();
    }
}
