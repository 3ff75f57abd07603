#include "JournalRelations.h"

#include <Connector.h>

#include <QMetaProperty>

JournalRelations::JournalRelations(Connector &connector) : m_connector(connector) {}

JournalRelations::~JournalRelations() = default;

const QString *JournalRelations::find(const QMetaObject &recordClass, qint64 id)
{
    auto table = m_tables.find(&recordClass);
    if (table == m_tables.end()) {
        Names names;
        for (const std::unique_ptr<QObject> &record : m_connector.freeSQLRowsOnly(recordClass))
            names.insert(record->property("id").toLongLong(), record->property("name").toString());
        table = m_tables.emplace(&recordClass, std::move(names)).first;
    }
    const auto found = table->second.constFind(id);
    return found == table->second.constEnd() ? nullptr : &found.value();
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
        const QString *name = id == 0 ? nullptr : find(*relatedClass, id);
        auto *related = name ? relation.read(&record).value<QObject *>() : nullptr;
        if (!related)
            continue;
        related->setProperty("id", id);
        related->setProperty("name", *name);
    }
}
