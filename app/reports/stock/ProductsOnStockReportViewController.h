#pragma once

#include "ProductsOnStockReportView.h"

#include <ModelViewController.h>
#include <ReportRun.h>

#include <QCoreApplication>
#include <QPointer>

#include <memory>

class DateField;
class StockReportFilters;
class StockReportTable;

// The stock report of one tab: how much of each product lies on each warehouse at the chosen
// moment, and its worth at base cost. Opening fills the pickers and names the tab; the report
// is built only when asked (Apply), never while a build runs, and the tab title, the export and
// the printout follow the last build, never controls changed since.
class ProductsOnStockReportViewController : public ModelViewController
{
    Q_OBJECT

public:
    explicit ProductsOnStockReportViewController(QObject *parent = nullptr);
    ~ProductsOnStockReportViewController() override;

    bool loadNib() override { return true; }
    void instantiateMainView() override;
    void prepareData() override;
    void clearSelf() override;

    ProductsOnStockReportView *view() const { return m_view; }
    StockReportFilters *filters() const { return m_filters.get(); }
    DateField *date() const;
    const ReportRun &run() const { return m_run; }

    // The date picker at this moment.
    void setCurrentDate();
    // Builds the report for the picker's moment and the filters; false when refused (a build
    // is running).
    bool updateReport();
    // "Products On Warehouses Report. On date:" and the date of the last build (before any,
    // the picker's).
    QString getNameForTabView() const;
    // Prints the last build in its one- or two-warehouse layout, or says why it cannot.
    void print(QObject *sender = nullptr);

    static QString printWarningMessage() { return tr("Print Operation Warning"); }
    static QString emptyReportText() { return tr("Can't print empty report!"); }
    static QString tooManyWarehousesText() { return tr("Can't print more than 2 Warehouses at one time!"); }

private:
    std::unique_ptr<ReportTable> build(const ReportPeriod &period);
    void refuse(const QString &text) const;

    QPointer<ProductsOnStockReportView> m_view;
    std::unique_ptr<StockReportFilters> m_filters;
    ReportRun m_run;
};
