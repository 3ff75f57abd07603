#include "StockFlagEdits.h"

#include "DefaultMarks.h"
#include "Stock.h"

bool StockFlagEdits::setHidden(Connector &connector, Stock &stock, bool hidden)
{
    return DefaultMarks(connector).setHidden(stock, hidden);
}

bool StockFlagEdits::setDefault(Connector &connector, const QList<Stock *> &stocks, Stock &stock,
                                bool isDefault)
{
    return DefaultMarks(connector).setDefault(stocks, stock, isDefault);
}
