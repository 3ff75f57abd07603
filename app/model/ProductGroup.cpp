#include "ProductGroup.h"

ProductGroup::ProductGroup() = default;

ProductGroup::ProductGroup(StoredRow row) : ProductModel(row) {}

void ProductGroup::insertSelected(bool value)
{
    setSelected(value);
    markSubtree(value);
}

QVariant ProductGroup::valueForIdentifier(const QString &identifier) const
{
    if (identifier == QLatin1String("name"))
        return name();
    if (identifier == QLatin1String("parentID"))
        return parentID();
    if (identifier == QLatin1String("description"))
        return descriptionString();
    if (identifier == QLatin1String("hidden"))
        return isHidden();
    if (identifier == QLatin1String("selected"))
        return selected();
    if (identifier == QLatin1String("imageName"))
        return imageName();
    return emptyText();
}
