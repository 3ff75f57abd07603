#include "MoneyChoiceLists.h"

#include "MoneyKindRules.h"

#include <Connector.h>
#include <NameOrder.h>
#include <Params.h>

using NameOrder::sortedByName;

std::vector<std::unique_ptr<Account>> MoneyChoiceLists::accounts(Connector &connector, qint64 kind)
{
    if (MoneyKindRules::offersEveryCurrency(kind))
        return sortedByName(connector.freeSQL<Account>(std::nullopt));
    const std::unique_ptr<Params> params = connector.get<Params>(1);
    if (!params)
        return {};
    return sortedByName(connector.freeSQL<Account>(QStringLiteral("WHERE currency_id=?"),
                                                   {QVariant(params->defaultCurrency())}));
}

std::vector<std::unique_ptr<Manager>> MoneyChoiceLists::employees(Connector &connector)
{
    return sortedByName(
        connector.freeSQL<Manager>(QStringLiteral("WHERE is_hidden=?"), {QVariant(qint64(0))}));
}

std::vector<std::unique_ptr<Currency>> MoneyChoiceLists::currencies(Connector &connector)
{
    return connector.freeSQL<Currency>(std::nullopt);
}
