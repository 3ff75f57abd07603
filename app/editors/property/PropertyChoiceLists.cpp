#include "PropertyChoiceLists.h"

#include <Connector.h>
#include <NameOrder.h>

std::vector<std::unique_ptr<DeleteBasis>> PropertyChoiceLists::deleteBasises(Connector &connector)
{
    return NameOrder::sortedByName(connector.freeSQL<DeleteBasis>(std::nullopt));
}

std::vector<std::unique_ptr<Property>> PropertyChoiceLists::unsoldProperties(Connector &connector)
{
    return NameOrder::sortedByName(
        connector.freeSQL<Property>(QStringLiteral("WHERE sold_date=?"), {QVariant(qint64(0))}));
}
