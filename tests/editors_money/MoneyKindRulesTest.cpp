#include "MoneyKindRules.h"

#include <gtest/gtest.h>

using Field = MoneyKindRules::Field;

TEST(MoneyKindRules, EachKindOpensItsOwnParties)
{
    struct Case
    {
        DocType::Kind kind;
        bool from, to, contragent, employee, expend, sumTo;
    };
    const Case cases[] = {
        {DocType::MoneyFromContragent, false, true, true, false, false, false},
        {DocType::MoneyToContragent, true, false, true, false, false, false},
        {DocType::MoneyToExpend, true, false, false, false, true, false},
        {DocType::MoneyFromEmployee, false, true, false, true, false, false},
        {DocType::MoneyToEmployee, true, false, false, true, false, false},
        {DocType::InnerTransaction, true, true, false, false, false, true},
        {DocType::MoneyAdd, false, true, false, false, false, false},
        // Any other number: every excluding rule is true, the converted sum is not.
        {DocType::SellProduct, true, true, true, true, true, false},
    };
    for (const Case &c : cases) {
        const qint64 kind = DocType(c.kind).rawValue();
        SCOPED_TRACE(kind);
        EXPECT_EQ(MoneyKindRules::accountFromEnabled(kind), c.from);
        EXPECT_EQ(MoneyKindRules::accountToEnabled(kind), c.to);
        EXPECT_EQ(MoneyKindRules::contragentEnabled(kind), c.contragent);
        EXPECT_EQ(MoneyKindRules::employeeEnabled(kind), c.employee);
        EXPECT_EQ(MoneyKindRules::expendEnabled(kind), c.expend);
        EXPECT_EQ(MoneyKindRules::sumToEnabled(kind), c.sumTo);
    }
}

TEST(MoneyKindRules, RequiredFieldsInCheckOrderAndTheDefaultAccountSide)
{
    struct Case
    {
        DocType::Kind kind;
        QList<Field> fields;
        std::optional<bool> defaultIsSource;
        bool everyCurrency;
    };
    const Case cases[] = {
        {DocType::MoneyFromContragent, {Field::AccountTo, Field::Contragent, Field::Sum}, false, false},
        {DocType::MoneyToContragent, {Field::AccountFrom, Field::Contragent, Field::Sum}, true, false},
        {DocType::MoneyToExpend, {Field::AccountFrom, Field::Sum, Field::Expend}, true, false},
        {DocType::MoneyFromEmployee, {Field::AccountTo, Field::Employee, Field::Sum}, false, false},
        {DocType::MoneyToEmployee, {Field::AccountFrom, Field::Employee, Field::Sum}, true, false},
        {DocType::InnerTransaction, {Field::AccountTo, Field::AccountFrom, Field::Sum}, true, true},
        {DocType::MoneyAdd, {Field::AccountTo, Field::Sum}, false, true},
        {DocType::BuyProduct, {}, std::nullopt, false},
    };
    for (const Case &c : cases) {
        const qint64 kind = DocType(c.kind).rawValue();
        SCOPED_TRACE(kind);
        EXPECT_EQ(MoneyKindRules::requiredFields(kind), c.fields);
        EXPECT_EQ(MoneyKindRules::defaultAccountIsSource(kind), c.defaultIsSource);
        EXPECT_EQ(MoneyKindRules::offersEveryCurrency(kind), c.everyCurrency);
    }
}
