#include "Constants.h"

#include <gtest/gtest.h>

TEST(Constants, VersionAndNotificationNamesAreTheirOwnTexts)
{
    EXPECT_EQ(applicationVersion, QStringLiteral("1.2"));
    const struct
    {
        const QString &constant;
        const char *text;
    } names[] = {
        {MeasurementsChangedNotification, "MeasurementsChangedNotification"},
        {MeasurementsChangedNotificationForSelf, "MeasurementsChangedNotificationForSelf"},
        {MeasurementsAddCanceledNotification, "MeasurementsAddCanceledNotification"},
        {FunctionChangedNotification, "FunctionChangedNotification"},
        {FunctionAddCanceledNotification, "FunctionAddCanceledNotification"},
        {ManagerChangedNotification, "ManagerChangedNotification"},
        {ManagerAddCancelledNotification, "ManagerAddCancelledNotification"},
        {ManagerBalanceChangedNotification, "ManagerBalanceChangedNotification"},
        {AccountChangedNotification, "AccountChangedNotification"},
        {AccountBalanceChangedNotification, "AccountBalanceChangedNotification"},
        {AccountTypeChangedNotification, "AccountTypeChangedNotification"},
        {AccountTypeAddCanceledNotification, "AccountTypeAddCanceledNotification"},
        {ContragentChangedNotification, "ContragentChangedNotification"},
        {ContragentBalanceChangedNotification, "ContragentBalanceChangedNotification"},
        {ProductDocChangedNotification, "ProductDocChangedNotification"},
        {ProductChangedNotification, "ProductChangedNotification"},
        {ProductBaseCostChangedNotification, "ProductBaseCostChangedNotification"},
        {ProductChangedNotificationForSelf, "ProductChangedNotificationForSelf"},
        {ProductAmountChangedNotification, "ProductAmountChangedNotification"},
        {StockChangedNotification, "StockChangedNotification"},
        {ExpendChangedNotification, "ExpendChangedNotification"},
        {ExpendDocChangedNotification, "ExpendDocChangedNotification"},
        {MoneyDocChangedNotification, "MoneyDocChangedNotification"},
        {BalanceChangedNotification, "BalanceChangedNotification"},
        {BalanceCalculatedNotification, "BalanceCalculatedNotification"},
        {DefaultsChangedNotification, "DefaultsChangedNotification"},
        {PropertiesChangedNotification, "PropertiesChangedNotification"},
        {CurrencyChangedNotification, "CurrencyChangedNotification"},
        {CurrencyUpdatedNotification, "CurrencyUpdatedNotification"},
        {DocWithContragentChangedNotification, "DocWithContragentChangedNotification"},
        {HasNewVersionNotification, "HasNewVersionNotification"},
    };
    EXPECT_EQ(std::size(names), 31u);
    for (const auto &name : names)
        EXPECT_EQ(name.constant, QString::fromLatin1(name.text));
    EXPECT_NE(ManagerAddCancelledNotification, QStringLiteral("ManagerAddCanceledNotification"));
    EXPECT_EQ(FunctionAddCanceledNotification, QStringLiteral("FunctionAddCanceledNotification"));
}
