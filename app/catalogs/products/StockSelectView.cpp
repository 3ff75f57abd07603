#include "StockSelectView.h"

#include "Stock.h"
#include "StockPickerOpener.h"

namespace {
CatalogPicker::Family stockFamily()
{
    CatalogPicker::Family family;
    family.childrenOf = [](const QObject &) { return QList<QObject *>(); };
    family.isGroup = [](const QObject &) { return false; };
    family.insertSelected = [](QObject &record, bool selected) {
        static_cast<Stock &>(record).setSelected(selected);
    };
    return family;
}
} // namespace

StockSelectView::StockSelectView(QWidget *popoverParent) : CatalogPicker(stockFamily(), {}, popoverParent) {}

void StockSelectView::setStocks(const QList<Stock *> &stocks)
{
    const QList<QObject *> records(stocks.begin(), stocks.end());
    setRecords(records, records);
}

bool StockSelectView::pickRecord(QObject *)
{
    return true;
}

bool StockSelectView::sendIDs()
{
    if (!m_sender)
        return false;
    m_sender->setSelectedStocks(selectedStocks());
    m_sender->setStringPredicates();
    return true;
}
