#pragma once

#include "SeededProject.h"

#include <QString>

#include <functional>

// Stores a new record of that name, set further by `fill`, and checks the write; its id.
template <class Record>
qint64 storedNamed(Connector &connector, const QString &name, const std::function<void(Record &)> &fill = {})
{
    Record record;
    record.setName(name);
    if (fill)
        fill(record);
    return stored(connector, record);
}
