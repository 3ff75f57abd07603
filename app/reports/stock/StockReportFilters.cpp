#include "StockReportFilters.h"

#include <CatalogPicker.h>
#include <Constants.h>
#include <NotificationCenter.h>
#include <ProductSelectView.h>
#include <StockSelectView.h>

#include <PickFilter.h>

#include <QLabel>
#include <QPushButton>

StockReportFilters::StockReportFilters(Connector &connector, QWidget *popoverParent)
    : m_connector(connector), m_productsSelectView(new ProductSelectView(popoverParent)),
      m_stockSelectView(new StockSelectView(popoverParent))
{
    m_productsSelectView->setSender(this);
    m_stockSelectView->setSender(this);
    m_productsFilter =
        makeFilter(tr("Products:"), m_productsButton, m_selectedProductsDisplay, m_clearProductsButton);
    m_stocksFilter =
        makeFilter(tr("Warehouses:"), m_stocksButton, m_selectedStocksDisplay, m_clearStocksButton);
    connect(m_productsButton, &QPushButton::clicked, this, &StockReportFilters::selectProduct);
    connect(m_stocksButton, &QPushButton::clicked, this, &StockReportFilters::selectStock);
    connect(m_clearProductsButton, &QPushButton::clicked, this, &StockReportFilters::clearProductIDs);
    connect(m_clearStocksButton, &QPushButton::clicked, this, &StockReportFilters::clearStocksIDs);
    m_stockChanged = NotificationCenter::defaultCenter().observe(
        StockChangedNotification, [this](const Notification &) { prepareStocks(); });
}

StockReportFilters::~StockReportFilters() = default;

QWidget *StockReportFilters::makeFilter(const QString &title, QPushButton *&open, QLabel *&caption,
                                        QPushButton *&clear)
{
    auto *filter = new PickFilter(title);
    open = filter->openButton();
    caption = filter->caption();
    clear = filter->clearButton();
    return filter;
}

void StockReportFilters::prepareProducts()
{
    m_productsSelectView->prepareProducts(m_connector);
}

void StockReportFilters::prepareStocks()
{
    m_stockSelectView->prepareStocks(m_connector);
}

void StockReportFilters::selectProduct()
{
    m_productsSelectView->setSender(this);
    m_productsSelectView->showUnder(m_productsButton, true);
}

void StockReportFilters::selectStock()
{
    m_stockSelectView->setSender(this);
    m_stockSelectView->showUnder(m_stocksButton, true);
}

void StockReportFilters::clearProductIDs()
{
    m_productIDs.clear();
    m_productTypeIDs.clear();
    m_productsSelectView->clearIDs();
    m_selectedProductsDisplay->setText(CatalogPicker::countCaption(0));
}

void StockReportFilters::clearStocksIDs()
{
    m_selectedStocks.clear();
    m_stockSelectView->clearIDs();
    m_selectedStocksDisplay->setText(CatalogPicker::countCaption(0));
}

void StockReportFilters::setStringPredicates()
{
    m_selectedStocksDisplay->setText(CatalogPicker::countCaption(m_selectedStocks.size()));
    m_selectedProductsDisplay->setText(
        CatalogPicker::countCaption(m_productTypeIDs.size() + m_productIDs.size()));
}
