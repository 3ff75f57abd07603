#include "ProductKindRules.h"

#include <DocType.h>

#include <gtest/gtest.h>

TEST(ProductKindRules, EachKindUsesItsPartsOfTheForm)
{
    struct Case
    {
        DocType::Kind kind;
        bool stockFrom, stockTo, contragent, shipment, discount;
    };
    const Case cases[] = {
        {DocType::BuyProduct, false, true, true, true, false},
        {DocType::SellProduct, true, false, true, true, true},
        {DocType::SellIntangibles, false, false, true, false, true},
        {DocType::MoveProduct, true, true, false, false, false},
        {DocType::AddProduct, false, true, false, false, false},
        {DocType::DeleteProduct, true, false, false, false, false},
        {DocType::Return, false, true, true, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_EQ(ProductKindRules::stockFromEnabled(c.kind), c.stockFrom);
        EXPECT_EQ(ProductKindRules::stockToEnabled(c.kind), c.stockTo);
        EXPECT_EQ(ProductKindRules::contragentEnabled(c.kind), c.contragent);
        EXPECT_EQ(ProductKindRules::shipmentEnabled(c.kind), c.shipment);
        EXPECT_EQ(ProductKindRules::discountEnabled(c.kind), c.discount);
    }
}
