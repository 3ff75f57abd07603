#include "PropertyKindRules.h"

#include <DocType.h>

namespace {

bool isOneOf(qint64 kind, std::initializer_list<DocType::Kind> kinds)
{
    for (const DocType::Kind k : kinds) {
        if (kind == DocType(k).rawValue())
            return true;
    }
    return false;
}

} // namespace

bool PropertyKindRules::contragentEnabled(qint64 kind)
{
    return isOneOf(kind, {DocType::BuyProperty, DocType::SellProperty});
}

bool PropertyKindRules::propertyTextEnabled(qint64 kind)
{
    return isOneOf(kind, {DocType::BuyProperty, DocType::AddProperty});
}

bool PropertyKindRules::propertyControllsEnabled(qint64 kind)
{
    return isOneOf(kind, {DocType::SellProperty, DocType::DeleteProperty});
}

bool PropertyKindRules::deleteBasisEnabled(qint64 kind)
{
    return isOneOf(kind, {DocType::DeleteProperty});
}

bool PropertyKindRules::deleteBasisHidden(qint64 kind)
{
    return !isOneOf(kind, {DocType::DeleteProperty, DocType::SellProperty});
}

bool PropertyKindRules::sumEnabled(qint64 kind)
{
    return !isOneOf(kind, {DocType::DeleteProperty});
}

bool PropertyKindRules::controlsEnabled(qint64 kind)
{
    return isOneOf(kind, {DocType::BuyProperty, DocType::AddProperty});
}

QList<PropertyKindRules::Field> PropertyKindRules::requiredFields(qint64 kind)
{
    if (isOneOf(kind, {DocType::BuyProperty, DocType::SellProperty}))
        return {Field::Contragent, Field::Sum, Field::Property};
    if (isOneOf(kind, {DocType::AddProperty}))
        return {Field::Sum, Field::Property};
    if (isOneOf(kind, {DocType::DeleteProperty}))
        return {Field::DeleteBasis, Field::Property};
    return {};
}
