#include "ContragentGroup.h"

namespace {

bool isGroup(const ContragentModel *node)
{
    return qobject_cast<const ContragentGroup *>(node) != nullptr;
}

QList<ContragentModel *> childrenOf(const ContragentModel *node)
{
    return node->children();
}

} // namespace

ContragentGroup::ContragentGroup() = default;

QVariant ContragentGroup::valueForIdentifier(const QString &identifier) const
{
    if (identifier == QLatin1String("name"))
        return name();
    if (identifier == QLatin1String("parentID"))
        return parentID();
    if (identifier == QLatin1String("hidden"))
        return isHidden();
    if (identifier == QLatin1String("selected"))
        return selected();
    return emptyText();
}

QList<qint64> ContragentGroup::getChildrenIDs() const
{
    QList<qint64> ids;
    TreeNodes::walkBelow<ContragentModel>(this, childrenOf, [&ids](ContragentModel *node) {
        if (!isGroup(node))
            return false;
        ids.append(node->id());
        return true;
    });
    return ids;
}

void ContragentGroup::insertSelected(bool value)
{
    setSelected(value);
    TreeNodes::walkBelow<ContragentModel>(this, childrenOf, [value](ContragentModel *node) {
        node->setSelected(value);
        return isGroup(node);
    });
}
