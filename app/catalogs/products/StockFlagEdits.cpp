#include "StockFlagEdits.h"

#include "Connector.h"
#include "Stock.h"
#include "StoreTransaction.h"

#include <utility>
#include <vector>

namespace {

struct Marks
{
    Stock *stock;
    bool isDefault;
    bool isHidden;
};

// Writes the marked warehouses in one transaction; on failure every mark goes back.
bool writeAll(Connector &connector, const std::vector<Marks> &before)
{
    StoreTransaction transaction(connector, [&before] {
        for (const Marks &marks : before) {
            marks.stock->setIsDefault(marks.isDefault);
            marks.stock->setIsHidden(marks.isHidden);
        }
    });
    for (const Marks &marks : before) {
        if (connector.update(*marks.stock) != 1)
            return false;
    }
    return transaction.commit();
}

Marks marksOf(Stock &stock)
{
    return {&stock, stock.isDefault(), stock.isHidden()};
}

} // namespace

namespace StockFlagEdits {

bool setHidden(Connector &connector, Stock &stock, bool hidden)
{
    const std::vector<Marks> before{marksOf(stock)};
    stock.setIsHidden(hidden);
    if (hidden)
        stock.setIsDefault(false);
    return writeAll(connector, before);
}

bool setDefault(Connector &connector, const QList<Stock *> &stocks, Stock &stock, bool isDefault)
{
    std::vector<Marks> before{marksOf(stock)};
    stock.setIsDefault(isDefault);
    if (isDefault) {
        stock.setIsHidden(false);
        for (Stock *other : stocks) {
            if (other == &stock)
                continue;
            before.push_back(marksOf(*other));
            other->setIsDefault(false);
        }
    }
    return writeAll(connector, before);
}

} // namespace StockFlagEdits
