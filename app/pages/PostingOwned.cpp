#include "PostingOwned.h"

#include <Connector.h>

#include <QObject>

bool PostingOwned::keepStored(Connector &connector, QObject &record, const char *property)
{
    const qint64 id = record.property("id").toLongLong();
    if (id == 0)
        return true;
    const std::unique_ptr<QObject> stored = connector.get(*record.metaObject(), id);
    return stored && record.setProperty(property, stored->property(property));
}
