#include "ProductKindRules.h"

#include <DocType.h>

#include <initializer_list>

namespace ProductKindRules {

namespace {

bool isOneOf(qint64 kind, std::initializer_list<DocType::Kind> kinds)
{
    for (const DocType::Kind each : kinds) {
        if (kind == each)
            return true;
    }
    return false;
}

} // namespace

bool stockFromEnabled(qint64 kind)
{
    return !isOneOf(kind,
                    {DocType::BuyProduct, DocType::AddProduct, DocType::Return, DocType::SellIntangibles});
}

bool stockToEnabled(qint64 kind)
{
    return !isOneOf(kind, {DocType::SellProduct, DocType::SellIntangibles, DocType::DeleteProduct});
}

bool contragentEnabled(qint64 kind)
{
    return !isOneOf(kind, {DocType::MoveProduct, DocType::AddProduct, DocType::DeleteProduct});
}

bool shipmentEnabled(qint64 kind)
{
    return !isOneOf(
        kind, {DocType::MoveProduct, DocType::AddProduct, DocType::DeleteProduct, DocType::SellIntangibles});
}

bool discountEnabled(qint64 kind)
{
    return isSale(kind);
}

bool isSale(qint64 kind)
{
    return isOneOf(kind, {DocType::SellProduct, DocType::SellIntangibles});
}

} // namespace ProductKindRules
