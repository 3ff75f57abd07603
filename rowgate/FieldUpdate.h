#pragma once

#include "MappingList.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// An update of some of a mapping list's columns ("UPDATE t SET a=?, b=? WHERE id=?"), made once
// per list and property names: its text and the fields its parameters come from.
struct FieldUpdate
{
    // Nothing when no property is named or one is no field of the list.
    static std::optional<FieldUpdate> make(const MappingList &mapping, const QStringList &properties);

    QString text;
    QList<int> fields; // indexes into the list's fields, in parameter order
};
