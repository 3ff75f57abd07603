#include "ExpendModel.h"

ExpendModel::ExpendModel() = default;

QString ExpendModel::getIdentifierForDragging() const
{
    return TreeNodes::draggingIdentifier(*this, id());
}

bool ExpendModel::isChildOfObject(const ExpendModel *node) const
{
    return TreeNodes::hasAncestor(this, node);
}
