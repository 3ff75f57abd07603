#include "TableModel.h"

TableModel::TableModel() = default;

QVariant TableModel::valueForIdentifier(const QString &identifier) const
{
    if (identifier == QLatin1String("id"))
        return QVariant::fromValue(id());
    return emptyText();
}
