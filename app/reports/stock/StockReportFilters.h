#pragma once

#include "StockOnDate.h"

#include <ProductPickerOpener.h>
#include <ProductSelectView.h>
#include <StockPickerOpener.h>
#include <StockSelectView.h>
#include <Subscription.h>

#include <QList>
#include <QObject>
#include <QPointer>

class Connector;
class QLabel;
class QPushButton;
class QWidget;

// The product and warehouse filters of the stock report: the two multiple-pick pickers, their
// captions ("all" or "N selected"), their open and clear buttons, and the chosen id lists the
// next build reads. Handing a choice over or clearing a filter never rebuilds the report; a
// change of the warehouse catalog reloads the warehouse picker only.
class StockReportFilters : public QObject, public ProductPickerOpener, public StockPickerOpener
{
    Q_OBJECT

public:
    // The pickers' popovers are children of `popoverParent`; the buttons and captions are made
    // here for the page to place (`productsFilter()`, `stocksFilter()`).
    StockReportFilters(Connector &connector, QWidget *popoverParent);
    ~StockReportFilters() override;

    QWidget *productsFilter() const { return m_productsFilter; }
    QWidget *stocksFilter() const { return m_stocksFilter; }

    void prepareProducts();
    void prepareStocks();
    void selectProduct();
    void selectStock();
    void clearProductIDs();
    void clearStocksIDs();

    void setProductTypeIDs(const QList<qint64> &ids) override { m_productTypeIDs = ids; }
    void setProductIDs(const QList<qint64> &ids) override { m_productIDs = ids; }
    void setSelectedStocks(const QList<qint64> &ids) override { m_selectedStocks = ids; }
    void setStringPredicates() override;

    const QList<qint64> &productTypeIDs() const { return m_productTypeIDs; }
    const QList<qint64> &productIDs() const { return m_productIDs; }
    const QList<qint64> &selectedStocks() const { return m_selectedStocks; }
    // The lists as the next build reads them.
    StockOnDate::Filters filters() const { return {m_productTypeIDs, m_productIDs, m_selectedStocks}; }

    ProductSelectView *productsSelectView() const { return m_productsSelectView; }
    StockSelectView *stockSelectView() const { return m_stockSelectView; }
    QLabel *selectedProductsDisplay() const { return m_selectedProductsDisplay; }
    QLabel *selectedStocksDisplay() const { return m_selectedStocksDisplay; }
    QPushButton *productsButton() const { return m_productsButton; }
    QPushButton *stocksButton() const { return m_stocksButton; }
    QPushButton *clearProductsButton() const { return m_clearProductsButton; }
    QPushButton *clearStocksButton() const { return m_clearStocksButton; }

private:
    QWidget *makeFilter(const QString &title, QPushButton *&open, QLabel *&caption, QPushButton *&clear);

    Connector &m_connector;
    QList<qint64> m_productTypeIDs;
    QList<qint64> m_productIDs;
    QList<qint64> m_selectedStocks;
    QPointer<ProductSelectView> m_productsSelectView;
    QPointer<StockSelectView> m_stockSelectView;
    QPointer<QWidget> m_productsFilter;
    QPointer<QWidget> m_stocksFilter;
    QPushButton *m_productsButton = nullptr;
    QPushButton *m_stocksButton = nullptr;
    QPushButton *m_clearProductsButton = nullptr;
    QPushButton *m_clearStocksButton = nullptr;
    QLabel *m_selectedProductsDisplay = nullptr;
    QLabel *m_selectedStocksDisplay = nullptr;
    Subscription m_stockChanged;
};
