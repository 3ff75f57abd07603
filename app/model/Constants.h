#pragma once

#include <QString>

// Program-wide texts: the application's version and the names of the change notifications
// posted through NotificationCenter. Each notification name is its own value; note the double
// "l" of ManagerAddCancelledNotification beside the single "l" of the other cancel names.

extern const QString applicationVersion;

extern const QString MeasurementsChangedNotification;
extern const QString MeasurementsChangedNotificationForSelf;
extern const QString MeasurementsAddCanceledNotification;
extern const QString FunctionChangedNotification;
extern const QString FunctionAddCanceledNotification;
extern const QString ManagerChangedNotification;
extern const QString ManagerAddCancelledNotification;
extern const QString ManagerBalanceChangedNotification;
extern const QString AccountChangedNotification;
extern const QString AccountBalanceChangedNotification;
extern const QString AccountTypeChangedNotification;
extern const QString AccountTypeAddCanceledNotification;
extern const QString ContragentChangedNotification;
extern const QString ContragentBalanceChangedNotification;
extern const QString ProductDocChangedNotification;
extern const QString ProductChangedNotification;
extern const QString ProductBaseCostChangedNotification;
extern const QString ProductChangedNotificationForSelf;
extern const QString ProductAmountChangedNotification;
extern const QString StockChangedNotification;
extern const QString ExpendChangedNotification;
extern const QString ExpendDocChangedNotification;
extern const QString MoneyDocChangedNotification;
extern const QString BalanceChangedNotification;
extern const QString BalanceCalculatedNotification;
extern const QString DefaultsChangedNotification;
extern const QString PropertiesChangedNotification;
extern const QString CurrencyChangedNotification;
extern const QString CurrencyUpdatedNotification;
extern const QString DocWithContragentChangedNotification;
extern const QString HasNewVersionNotification;
// Another project was opened (or the open one closed): reports forget their figures.
extern const QString ProjectChangedNotification;
