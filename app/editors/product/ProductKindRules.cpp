#include "ProductKindRules.h"

#include <DocType.h>

namespace ProductKindRules {

bool stockFromEnabled(qint64 kind)
{
    return !DocType::isOneOf(
        kind, {DocType::BuyProduct, DocType::AddProduct, DocType::Return, DocType::SellIntangibles});
}

bool stockToEnabled(qint64 kind)
{
    return !DocType::isOneOf(kind, {DocType::SellProduct, DocType::SellIntangibles, DocType::DeleteProduct});
}

bool contragentEnabled(qint64 kind)
{
    return !DocType::isOneOf(kind, {DocType::MoveProduct, DocType::AddProduct, DocType::DeleteProduct});
}

bool shipmentEnabled(qint64 kind)
{
    return !DocType::isOneOf(
        kind, {DocType::MoveProduct, DocType::AddProduct, DocType::DeleteProduct, DocType::SellIntangibles});
}

bool discountEnabled(qint64 kind)
{
    return isSale(kind);
}

bool isSale(qint64 kind)
{
    return DocType::isOneOf(kind, {DocType::SellProduct, DocType::SellIntangibles});
}

} // namespace ProductKindRules
