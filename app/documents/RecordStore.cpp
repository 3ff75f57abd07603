#include "RecordStore.h"

bool RecordStore::insert(QObject &record) const
{
    return m_connector.insert(record) == 1;
}

bool RecordStore::update(QObject &record) const
{
    return m_connector.update(record) == 1;
}

bool RecordStore::updateFields(QObject &record, const QStringList &properties) const
{
    return m_connector.updateFields(record, properties) == 1;
}

bool RecordStore::remove(QObject &record) const
{
    return m_connector.deleteRecord(record) == 1;
}
