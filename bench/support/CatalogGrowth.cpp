#include "CatalogGrowth.h"

#include "Connector.h"
#include "Contragent.h"
#include "ContragentGroup.h"
#include "Measurement.h"
#include "Product.h"
#include "ProductGroup.h"
#include "StockRow.h"
#include "StoreTransaction.h"

#include <vector>

namespace {

std::vector<qint64> ids(Connector &connector, const QString &table)
{
    std::vector<qint64> found;
    connector.selectRows(QStringLiteral("SELECT id FROM ") + table + QStringLiteral(" ORDER BY id"), {},
                         [&found](const SqlRow &row) { found.push_back(row.integer(0)); });
    return found;
}

template <class Group>
std::vector<qint64> addGroups(Connector &connector, int count, int topLevel, bool *stored)
{
    std::vector<qint64> groups;
    for (int i = 0; i < count; ++i) {
        Group group;
        group.setName(QStringLiteral("Group %1").arg(count - i, 3, 10, QLatin1Char('0')));
        group.setParentID(i < topLevel ? 0 : groups[static_cast<size_t>(i % topLevel)]);
        *stored = connector.insert(group) == 1 && *stored;
        groups.push_back(group.id());
    }
    return groups;
}

} // namespace

namespace CatalogGrowth {

bool growCounterparties(Connector &connector, int total, int groupCount)
{
    StoreTransaction transaction(connector);
    const std::vector<qint64> managers = ids(connector, QStringLiteral("manager"));
    const int existing = static_cast<int>(ids(connector, QStringLiteral("contragent")).size());
    bool stored = transaction.isOpen();
    const std::vector<qint64> groups = addGroups<ContragentGroup>(connector, groupCount, 50, &stored);
    qint64 previous = 0;
    for (int i = existing + 1; i <= total && stored; ++i) {
        Contragent contragent;
        contragent.setName(QStringLiteral("Counterparty %1").arg((i * 7919) % total));
        if (i % 50 == 0 && previous != 0)
            contragent.setParentContragentID(previous);
        else
            contragent.setParentID(groups[static_cast<size_t>(i % groupCount)]);
        if (i % 10 == 0 && !managers.empty())
            contragent.setManagerID(managers[static_cast<size_t>(i / 10) % managers.size()]);
        contragent.setBalance((i % 200) - 100.25);
        stored = connector.insert(contragent) == 1;
        previous = contragent.id();
    }
    return stored && transaction.commit();
}

bool growProducts(Connector &connector, int total, int groupCount)
{
    StoreTransaction transaction(connector);
    const std::vector<qint64> stocks = ids(connector, QStringLiteral("stock"));
    const int existing = static_cast<int>(ids(connector, QStringLiteral("product")).size());
    bool stored = transaction.isOpen();
    std::vector<qint64> units;
    for (const char *name : {"pieces", "kilogram", "box"}) {
        Measurement unit;
        unit.setName(QString::fromLatin1(name));
        unit.setShorthand(QString::fromLatin1(name).left(3));
        stored = connector.insert(unit) == 1 && stored;
        units.push_back(unit.id());
    }
    const std::vector<qint64> groups = addGroups<ProductGroup>(connector, groupCount, 30, &stored);
    for (int i = existing; i < total && stored; ++i) {
        Product product;
        product.setName(QStringLiteral("Product %1").arg((i * 7919) % total));
        product.setParentID(groups[static_cast<size_t>(i % groupCount)]);
        product.setIsIntangible(i % 50 == 0);
        if (i % 2 == 0) {
            product.setMeasurementID(units[static_cast<size_t>(i % 3)]);
            product.setPackID(units[2]);
        }
        stored = connector.insert(product) == 1;
        for (qint64 stock : stocks) {
            StockRow row;
            row.setStockID(stock);
            row.setProductID(product.id());
            row.setAmount(i % 3 == 0 ? 0 : 1 + i % 17);
            stored = connector.insert(row) == 1 && stored;
        }
    }
    return stored && transaction.commit();
}

} // namespace CatalogGrowth
