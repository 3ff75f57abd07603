#pragma once

#include <QStringList>

// The `name()` of each record or tree node, in order.
template <class List> QStringList namesOf(const List &records)
{
    QStringList names;
    for (const auto *record : records)
        names << record->name();
    return names;
}
