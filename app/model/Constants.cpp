#include "Constants.h"

// Defined here, once, so every module reads the same texts.

const QString applicationVersion = QStringLiteral("1.2");
const QString MeasurementsChangedNotification = QStringLiteral("MeasurementsChangedNotification");
const QString MeasurementsChangedNotificationForSelf =
    QStringLiteral("MeasurementsChangedNotificationForSelf");
const QString MeasurementsAddCanceledNotification = QStringLiteral("MeasurementsAddCanceledNotification");
const QString FunctionChangedNotification = QStringLiteral("FunctionChangedNotification");
const QString FunctionAddCanceledNotification = QStringLiteral("FunctionAddCanceledNotification");
const QString ManagerChangedNotification = QStringLiteral("ManagerChangedNotification");
const QString ManagerAddCancelledNotification = QStringLiteral("ManagerAddCancelledNotification");
const QString ManagerBalanceChangedNotification = QStringLiteral("ManagerBalanceChangedNotification");
const QString AccountChangedNotification = QStringLiteral("AccountChangedNotification");
const QString AccountBalanceChangedNotification = QStringLiteral("AccountBalanceChangedNotification");
const QString AccountTypeChangedNotification = QStringLiteral("AccountTypeChangedNotification");
const QString AccountTypeAddCanceledNotification = QStringLiteral("AccountTypeAddCanceledNotification");
const QString ContragentChangedNotification = QStringLiteral("ContragentChangedNotification");
const QString ContragentBalanceChangedNotification = QStringLiteral("ContragentBalanceChangedNotification");
const QString ProductDocChangedNotification = QStringLiteral("ProductDocChangedNotification");
const QString ProductChangedNotification = QStringLiteral("ProductChangedNotification");
const QString ProductBaseCostChangedNotification = QStringLiteral("ProductBaseCostChangedNotification");
const QString ProductChangedNotificationForSelf = QStringLiteral("ProductChangedNotificationForSelf");
const QString ProductAmountChangedNotification = QStringLiteral("ProductAmountChangedNotification");
const QString StockChangedNotification = QStringLiteral("StockChangedNotification");
const QString ExpendChangedNotification = QStringLiteral("ExpendChangedNotification");
const QString ExpendDocChangedNotification = QStringLiteral("ExpendDocChangedNotification");
const QString MoneyDocChangedNotification = QStringLiteral("MoneyDocChangedNotification");
const QString BalanceChangedNotification = QStringLiteral("BalanceChangedNotification");
const QString BalanceCalculatedNotification = QStringLiteral("BalanceCalculatedNotification");
const QString DefaultsChangedNotification = QStringLiteral("DefaultsChangedNotification");
const QString PropertiesChangedNotification = QStringLiteral("PropertiesChangedNotification");
const QString CurrencyChangedNotification = QStringLiteral("CurrencyChangedNotification");
const QString CurrencyUpdatedNotification = QStringLiteral("CurrencyUpdatedNotification");
const QString DocWithContragentChangedNotification = QStringLiteral("DocWithContragentChangedNotification");
const QString HasNewVersionNotification = QStringLiteral("HasNewVersionNotification");
const QString ProjectChangedNotification = QStringLiteral("ProjectChangedNotification");
