#include "PropertyKindRules.h"

#include <DocType.h>

bool PropertyKindRules::contragentEnabled(qint64 kind)
{
    return DocType::isOneOf(kind, {DocType::BuyProperty, DocType::SellProperty});
}

bool PropertyKindRules::propertyTextEnabled(qint64 kind)
{
    return DocType::isOneOf(kind, {DocType::BuyProperty, DocType::AddProperty});
}

bool PropertyKindRules::propertyControllsEnabled(qint64 kind)
{
    return DocType::isOneOf(kind, {DocType::SellProperty, DocType::DeleteProperty});
}

bool PropertyKindRules::deleteBasisEnabled(qint64 kind)
{
    return DocType::isOneOf(kind, {DocType::DeleteProperty});
}

bool PropertyKindRules::deleteBasisHidden(qint64 kind)
{
    return !DocType::isOneOf(kind, {DocType::DeleteProperty, DocType::SellProperty});
}

bool PropertyKindRules::sumEnabled(qint64 kind)
{
    return !DocType::isOneOf(kind, {DocType::DeleteProperty});
}

bool PropertyKindRules::controlsEnabled(qint64 kind)
{
    return DocType::isOneOf(kind, {DocType::BuyProperty, DocType::AddProperty});
}

QList<PropertyKindRules::Field> PropertyKindRules::requiredFields(qint64 kind)
{
    if (DocType::isOneOf(kind, {DocType::BuyProperty, DocType::SellProperty}))
        return {Field::Contragent, Field::Sum, Field::Property};
    if (DocType::isOneOf(kind, {DocType::AddProperty}))
        return {Field::Sum, Field::Property};
    if (DocType::isOneOf(kind, {DocType::DeleteProperty}))
        return {Field::DeleteBasis, Field::Property};
    return {};
}
