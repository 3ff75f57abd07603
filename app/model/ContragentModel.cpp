#include "ContragentModel.h"

ContragentModel::ContragentModel() = default;

ContragentModel::~ContragentModel()
{
    m_children.release(this);
}

QString ContragentModel::getIdentifierForDragging() const
{
    return TreeNodes::draggingIdentifier(*this, id());
}

bool ContragentModel::isChildOfObject(const ContragentModel *node) const
{
    return TreeNodes::hasAncestor(this, node);
}

void ContragentModel::setChild(ContragentModel *node)
{
    TreeNodes::attach<ContragentModel>(this, m_children, node,
                                       [this](ContragentModel *child, qint64 id) { setLinkID(child, id); });
}

bool ContragentModel::removeChild(ContragentModel *node)
{
    const qsizetype index = m_children.indexOf(node);
    if (index < 0)
        return false;
    removeChildAtIndex(index);
    return true;
}

void ContragentModel::removeChildAtIndex(qsizetype index)
{
    TreeNodes::detachAt<ContragentModel>(m_children, index,
                                         [this](ContragentModel *child, qint64 id) { setLinkID(child, id); });
}
