#pragma once

#include <QList>

class Connector;
class Stock;

// The two check boxes of the warehouses page, each written at once through DefaultMarks: at
// most one warehouse is the default and a hidden one never is; when any write fails, nothing
// is stored and every mark on screen is put back as it was. Posts nothing.
namespace StockFlagEdits {

// True when stored. Hiding the default warehouse also clears its default mark.
bool setHidden(Connector &connector, Stock &stock, bool hidden);
// True when stored. `stocks` are the page's warehouses (the other ones are cleared when
// `stock` becomes the default); clearing the mark writes `stock` alone.
bool setDefault(Connector &connector, const QList<Stock *> &stocks, Stock &stock, bool isDefault);

} // namespace StockFlagEdits
