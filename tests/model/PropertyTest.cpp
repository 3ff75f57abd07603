#include "Property.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<Property> asset(const char *baseCost, qint64 period)
{
    auto property = std::make_unique<Property>();
    property->setInnerBaseCost(Decimal::fromString(QString::fromLatin1(baseCost)));
    property->setInnerCurrentCost(property->innerBaseCost());
    property->setAmortizationPeriod(period);
    return property;
}

QStringList residuals(Property &property, int steps)
{
    QStringList values;
    for (int i = 0; i < steps; ++i) {
        property.proceedAmortization();
        values << property.innerCurrentCost().toString();
    }
    return values;
}

} // namespace

TEST(Property, DepreciationTakesEqualStepsFromTheBaseCost)
{
    const struct
    {
        const char *baseCost;
        qint64 period;
        int steps;
        QStringList expected;
    } cases[] = {
        {"1200",
         12,
         13,
         {"1100", "1000", "900", "800", "700", "600", "500", "400", "300", "200", "100", "0", "0"}},
        {"1000", 3, 5, {"666.67", "333.34", "0.01", "0", "0"}},
        {"0.25", 2, 3, {"0.13", "0.01", "0"}},
    };
    for (const auto &c : cases) {
        auto property = asset(c.baseCost, c.period);
        EXPECT_EQ(residuals(*property, c.steps), c.expected) << c.baseCost;
    }
}

TEST(Property, DepreciationNeverGoesBelowZero)
{
    auto property = asset("1200", 12);
    property->setCurrentCost(50);
    property->proceedAmortization();
    EXPECT_EQ(property->innerCurrentCost().toString(), QStringLiteral("0"));
}

TEST(Property, DepreciationNeedsAPeriodTheFlagAndAValue)
{
    auto noPeriod = asset("100", 0);
    auto negativePeriod = asset("100", -4);
    auto notAmortized = asset("100", 4);
    notAmortized->setIsAmortized(false);
    auto writtenDown = asset("100", 4);
    writtenDown->setCurrentCost(0);
    for (Property *property : {noPeriod.get(), negativePeriod.get(), notAmortized.get(), writtenDown.get()}) {
        const Decimal before = property->innerCurrentCost();
        property->proceedAmortization();
        EXPECT_EQ(property->innerCurrentCost(), before);
    }
}

TEST(Property, SoldDateIsSetOnlyByPositiveSeconds)
{
    Property property;
    property.setSoldDate(0);
    EXPECT_EQ(property.soldDate(), 0);
    EXPECT_FALSE(property.innerSoldDate().isValid());
    property.setSoldDate(1000);
    EXPECT_EQ(property.soldDate(), 1000);
    property.setSoldDate(0);
    property.setSoldDate(-5);
    EXPECT_EQ(property.soldDate(), 1000);
}
