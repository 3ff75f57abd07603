#include "ProductsOnStockReportViewController.h"

#include "PrintProductsOnStock.h"
#include "ProductsOnStockReportView.h"
#include "StockOnDate.h"
#include "StockReportFilters.h"
#include "StockReportTable.h"

#include <AlertPresenter.h>
#include <Formatting.h>
#include <Letterhead.h>

#include <DateField.h>

ProductsOnStockReportViewController::ProductsOnStockReportViewController(QObject *parent)
    : ModelViewController(parent)
{
    m_run.setBuild([this](const ReportPeriod &period, ReportRun &) { return build(period); });
}

ProductsOnStockReportViewController::~ProductsOnStockReportViewController() = default;

void ProductsOnStockReportViewController::instantiateMainView()
{
    m_view = new ProductsOnStockReportView;
    setMainView(m_view);
    m_view->periodBar()->setClock(&clock());
    m_filters = std::make_unique<StockReportFilters>(shell().connector(), m_view);
    m_view->periodBar()->addFilter(m_filters->productsFilter());
    m_view->periodBar()->addFilter(m_filters->stocksFilter());
    m_view->follow(m_run);
    m_view->setPrinter([this](QObject *sender) { print(sender); });
    connect(m_view->periodBar(), &PeriodBar::applyRequested, this, [this] { updateReport(); });
}

void ProductsOnStockReportViewController::prepareData()
{
    setCurrentDate();
    m_filters->prepareStocks();
    m_filters->prepareProducts();
    m_view->setNameAndTip(getNameForTabView());
}

void ProductsOnStockReportViewController::clearSelf()
{
    m_run.clear();
}

DateField *ProductsOnStockReportViewController::date() const
{
    return m_view ? m_view->date() : nullptr;
}

void ProductsOnStockReportViewController::setCurrentDate()
{
    date()->setDateTime(clock().timeZone().wallTime(clock().now()));
}

bool ProductsOnStockReportViewController::updateReport()
{
    if (!m_run.run(ReportPeriod::onDate(date()->dateTime(), clock())))
        return false;
    m_view->prepareTable();
    if (!m_view->reportRows().isEmpty())
        retitleTab(getNameForTabView());
    return true;
}

std::unique_ptr<ReportTable> ProductsOnStockReportViewController::build(const ReportPeriod &period)
{
    const StockFigures figures =
        StockOnDate(shell().connector()).prepareReportData(period.to(), m_filters->filters());
    return StockReportTable::build(figures, period.to());
}

QString ProductsOnStockReportViewController::getNameForTabView() const
{
    const QDateTime shown = m_run.table() ? m_run.period().to() : date()->dateTime();
    return tr("Products On Warehouses Report. On date:") +
           Formatting::shortDateText(shown, clock().timeZone());
}

void ProductsOnStockReportViewController::refuse(const QString &text) const
{
    AlertRequest request;
    request.messageText = printWarningMessage();
    request.informativeText = text;
    request.buttons = {tr("Close")};
    AlertPresenter::current().runModal(request);
}

void ProductsOnStockReportViewController::print(QObject *sender)
{
    const auto *table = dynamic_cast<const StockReportTable *>(m_run.table());
    // A report without any warehouse holding stock has nothing to print either.
    if (!table || table->reportRows().isEmpty() || table->warehouseCount() == 0) {
        refuse(emptyReportText());
        return;
    }
    if (table->warehouseCount() > 2) {
        refuse(tooManyWarehousesText());
        return;
    }
    PrintProductsOnStock layout(table->warehouseCount());
    layout.setLetterhead(Letterhead::read(shell().connector()));
    layout.setReport(*table);
    layout.print(sender);
}
