#include "FieldUpdate.h"

#include "StatementText.h"

#include <algorithm>

std::optional<FieldUpdate> FieldUpdate::make(const MappingList &mapping, const QStringList &properties)
{
    if (properties.isEmpty())
        return std::nullopt;
    FieldUpdate update;
    MappingList chosen;
    chosen.table = mapping.table;
    for (const QString &property : properties) {
        const auto field = std::find_if(mapping.fields.cbegin(), mapping.fields.cend(),
                                        [&](const FieldEntry &entry) { return entry.name == property; });
        if (field == mapping.fields.cend())
            return std::nullopt;
        update.fields.append(static_cast<int>(field - mapping.fields.cbegin()));
        chosen.fields.append(*field);
    }
    update.text = StatementText::update(chosen);
    return update;
}
