#include "MoneyKindRules.h"

bool MoneyKindRules::accountFromEnabled(qint64 kind)
{
    return !DocType::isOneOf(kind,
                             {DocType::MoneyFromContragent, DocType::MoneyFromEmployee, DocType::MoneyAdd});
}

bool MoneyKindRules::accountToEnabled(qint64 kind)
{
    return !DocType::isOneOf(kind,
                             {DocType::MoneyToContragent, DocType::MoneyToEmployee, DocType::MoneyToExpend});
}

bool MoneyKindRules::contragentEnabled(qint64 kind)
{
    return !DocType::isOneOf(kind, {DocType::MoneyAdd, DocType::MoneyFromEmployee, DocType::MoneyToEmployee,
                                    DocType::MoneyToExpend, DocType::InnerTransaction});
}

bool MoneyKindRules::employeeEnabled(qint64 kind)
{
    return !DocType::isOneOf(kind,
                             {DocType::MoneyAdd, DocType::MoneyFromContragent, DocType::MoneyToContragent,
                              DocType::MoneyToExpend, DocType::InnerTransaction});
}

bool MoneyKindRules::expendEnabled(qint64 kind)
{
    return !DocType::isOneOf(kind, {DocType::MoneyAdd, DocType::MoneyFromContragent,
                                    DocType::MoneyToContragent, DocType::InnerTransaction,
                                    DocType::MoneyFromEmployee, DocType::MoneyToEmployee});
}

bool MoneyKindRules::sumToEnabled(qint64 kind)
{
    return DocType::isOneOf(kind, {DocType::InnerTransaction});
}

QList<MoneyKindRules::Field> MoneyKindRules::requiredFields(qint64 kind)
{
    switch (DocType::typeFromInt(kind).kind()) {
    case DocType::MoneyFromContragent:
        return {Field::AccountTo, Field::Contragent, Field::Sum};
    case DocType::MoneyToContragent:
        return {Field::AccountFrom, Field::Contragent, Field::Sum};
    case DocType::MoneyToExpend:
        return {Field::AccountFrom, Field::Sum, Field::Expend};
    case DocType::MoneyFromEmployee:
        return {Field::AccountTo, Field::Employee, Field::Sum};
    case DocType::MoneyToEmployee:
        return {Field::AccountFrom, Field::Employee, Field::Sum};
    case DocType::InnerTransaction:
        return {Field::AccountTo, Field::AccountFrom, Field::Sum};
    case DocType::MoneyAdd:
        return {Field::AccountTo, Field::Sum};
    default:
        return {};
    }
}

std::optional<bool> MoneyKindRules::defaultAccountIsSource(qint64 kind)
{
    switch (DocType::typeFromInt(kind).kind()) {
    case DocType::MoneyToContragent:
    case DocType::MoneyToExpend:
    case DocType::MoneyToEmployee:
    case DocType::InnerTransaction:
        return true;
    case DocType::MoneyFromContragent:
    case DocType::MoneyFromEmployee:
    case DocType::MoneyAdd:
        return false;
    default:
        return std::nullopt;
    }
}

bool MoneyKindRules::offersEveryCurrency(qint64 kind)
{
    return DocType::isOneOf(kind, {DocType::InnerTransaction, DocType::MoneyAdd});
}
