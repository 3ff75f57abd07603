// The product editor's warehouses: both pop-ups, the kind's default and the user's picks.
#include "ProductDocumentViewController.h"

#include "ProductDocumentView.h"

#include <Connector.h>
#include <NameOrder.h>
#include <ProductDocument.h>
#include <ProductViewController.h>
#include <RecordCopy.h>
#include <Stock.h>
#include <TaggedPopUpButton.h>

namespace {

// A warehouse the document names that is no longer stored (deleted by another program, or in an
// older file's draft) is shown by its number rather than as no warehouse; it cannot be picked,
// and Confirm refuses it in words.
void offerDeleted(TaggedPopUpButton *popUp, qint64 id)
{
    for (int i = 0; i < popUp->count(); ++i) {
        if (popUp->tagAt(i) == id)
            return;
    }
    popUp->addEntry(ProductDocument::deletedStockName(id), id, false);
}

} // namespace

void ProductDocumentViewController::prepareStocks()
{
    ProductDocumentView *page = view();
    ProductDocument *doc = productDocument();
    if (!page || !doc)
        return;
    m_stocks = connector().freeSQL<Stock>(std::nullopt);
    QList<Stock *> sorted;
    for (const auto &stock : m_stocks)
        sorted.append(stock.get());
    NameOrder::stableSortByName(sorted, [](const Stock *stock) { return stock->name(); });
    for (TaggedPopUpButton *popUp : {page->stockFrom(), page->stockTo()}) {
        popUp->clear();
        popUp->addEntry(QString(), 0);
        for (const Stock *stock : sorted)
            popUp->addEntry(stock->name(), stock->id());
    }
    if (doc->stockFromID() != 0)
        offerDeleted(page->stockFrom(), doc->stockFromID());
    if (doc->stockToID() != 0)
        offerDeleted(page->stockTo(), doc->stockToID());
    // A rebuild keeps what the document holds, the user's picks included.
    page->stockFrom()->selectTag(doc->stockFromID());
    page->stockTo()->selectTag(doc->stockToID());
    if (doc->id() == 0 && !m_defaultsApplied)
        setDefaults();
    m_defaultsApplied = true;
}

void ProductDocumentViewController::setDefaults()
{
    const qint64 k = kind();
    if (k == DocType::SellIntangibles)
        return;
    const bool outgoing =
        k == DocType::SellProduct || k == DocType::MoveProduct || k == DocType::DeleteProduct;
    const Stock *chosen = nullptr;
    QString chosenName;
    for (const auto &stock : m_stocks) {
        if (stock->isDefault() && (!chosen || NameOrder::less(stock->name(), chosenName))) {
            chosen = stock.get();
            chosenName = stock->name();
        }
    }
    if (!chosen)
        return;
    ProductDocument *doc = productDocument();
    if (outgoing) {
        doc->insertStockFrom(RecordCopy::copyOf(*chosen).release());
        view()->stockFrom()->selectTag(chosen->id());
    } else {
        doc->insertStockTo(RecordCopy::copyOf(*chosen).release());
        view()->stockTo()->selectTag(chosen->id());
    }
}

void ProductDocumentViewController::chooseStock(bool outgoing)
{
    ProductDocument *doc = productDocument();
    TaggedPopUpButton *popUp = outgoing ? view()->stockFrom() : view()->stockTo();
    const qint64 id = popUp->selectedTag();
    Stock *chosen = nullptr;
    if (id == 0)
        chosen = new Stock;
    for (const auto &stock : m_stocks) {
        if (!chosen && stock->id() == id)
            chosen = RecordCopy::copyOf(*stock).release();
    }
    if (chosen && outgoing)
        doc->insertStockFrom(chosen);
    else if (chosen)
        doc->insertStockTo(chosen);
    // The list beside the form shows the stock of the warehouse the goods leave.
    if (chosen && outgoing && !doc->confirmed())
        m_products->prepareProducts();
    checkControlls();
}

void ProductDocumentViewController::updateStocks()
{
    prepareStocks();
    if (!productDocument()->confirmed() && m_products)
        m_products->prepareStockAmount();
}
