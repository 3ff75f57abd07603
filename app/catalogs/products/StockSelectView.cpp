#include "StockSelectView.h"

#include "Connector.h"
#include "NameOrder.h"
#include "Stock.h"
#include "StockPickerOpener.h"

namespace {
CatalogPicker::Family stockFamily()
{
    CatalogPicker::Family family;
    family.isGroup = [](const QObject &) { return false; };
    family.insertSelected = [](QObject &record, bool selected) {
        static_cast<Stock &>(record).setSelected(selected);
    };
    return family;
}
} // namespace

StockSelectView::StockSelectView(QWidget *popoverParent) : CatalogPicker(stockFamily(), {}, popoverParent) {}

StockSelectView::~StockSelectView() = default;

void StockSelectView::prepareStocks(Connector &connector)
{
    std::vector<std::unique_ptr<Stock>> previous = std::move(m_stocks);
    m_stocks = NameOrder::sortedByName(connector.freeSQL<Stock>(QStringLiteral("WHERE is_hidden=?"), {0}));
    QList<Stock *> shown;
    for (const auto &stock : m_stocks)
        shown.append(stock.get());
    setStocks(shown);
    if (!selectedStocks().isEmpty())
        backUpdateSelections();
    reloadOutline();
}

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
    auto *opener = senderAs<StockPickerOpener>();
    if (!opener)
        return false;
    opener->setSelectedStocks(selectedStocks());
    opener->setStringPredicates();
    return true;
}
