#include "ProductModel.h"

ProductModel::ProductModel() : m_name(tr("New Item")) {}

QString ProductModel::getIdentifierForDragging() const
{
    return TreeNodes::draggingIdentifier(*this, id());
}

bool ProductModel::isChildOfObject(const ProductModel *node) const
{
    return TreeNodes::hasAncestor(this, node);
}
