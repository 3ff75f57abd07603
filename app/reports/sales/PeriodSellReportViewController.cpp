#include "PeriodSellReportViewController.h"

#include "PeriodSellReportRow.h"
#include "PeriodSellReportView.h"
#include "PrintPeriodSell.h"
#include "SalesReportFilters.h"
#include "SalesReportTable.h"

#include <Letterhead.h>
#include <OutlineNotifier.h>
#include <RecordTreeItemModel.h>
#include <ReportTable.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>

PeriodSellReportViewController::PeriodSellReportViewController(QObject *parent) : ModelViewController(parent)
{
    m_run.setBuild([this](const ReportPeriod &period, ReportRun &) { return buildTable(period); });
    // Posted documents do not rebuild this report (its pickers follow their catalogs); a
    // change of project still clears it.
    m_run.rebuildOn({});
}

PeriodSellReportViewController::~PeriodSellReportViewController() = default;

std::unique_ptr<ModelViewController> PeriodSellReportViewController::makeSection(const QString &)
{
    return std::make_unique<PeriodSellReportViewController>();
}

PeriodSellReportView *PeriodSellReportViewController::view() const
{
    return static_cast<PeriodSellReportView *>(mainView());
}

void PeriodSellReportViewController::instantiateMainView()
{
    auto *page = new PeriodSellReportView;
    setMainView(page);
    PeriodBar *bar = page->periodBar();
    bar->setClock(&clock());
    // "Current Period" moves only the start; the end, the rows and the title stay.
    bar->setCurrentPeriodSource([this, bar] {
        return ReportPeriod(ReportPeriod::current(shell().connector(), clock()).from(), bar->period().to(),
                            clock());
    });
    setPeriodControls(bar->dateFrom(), bar->dateTo(), bar->dateFromLabel(), bar->dateToLabel());
    page->setColumns(SalesReportTable::columns());
    // Names take the room the figures leave.
    page->setColumnWidths({320}, 0);
    page->follow(m_run);
    connect(&m_run, &ReportRun::finished, page, [page] { OutlineNotifier::expandAll(*page->outlineView()); });
    page->setPrinter([this](QObject *sender) { print(sender); });
    page->outlineView()->setSortableColumns({QStringLiteral("name"), QStringLiteral("amount"),
                                             QStringLiteral("baseSum"), QStringLiteral("priceSum"),
                                             QStringLiteral("profit"), QStringLiteral("percent")});
    page->tableModel()->setSortHandler(
        [this](const QString &identifier, Qt::SortOrder order) { sortByColumn(identifier, order); });
    connect(bar, &PeriodBar::applyRequested, this, &PeriodSellReportViewController::prepareReport);
    // The rows shown are always of the layout shown: another layout builds anew (over the last
    // build's period), however it was chosen, the arrow keys included.
    connect(page->reportTypeSelect(), &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            m_run.scheduleRebuild();
    });
    makeFilters(*page);
}

void PeriodSellReportViewController::makeFilters(PeriodSellReportView &page)
{
    m_filters = std::make_unique<SalesReportFilters>(
        shell().connector(), &page,
        SalesReportFilters::Captions{page.selectedContragentsDisplay(), page.selectedManagersDisplay(),
                                     page.selectedProductsDisplay()});
    SalesReportFilters *filters = m_filters.get();
    QPushButton *contragents = page.selectContragentButton();
    QPushButton *managers = page.selectManagerButton();
    QPushButton *products = page.selectProductButton();
    connect(contragents, &QPushButton::clicked, this,
            [filters, contragents] { filters->selectContragent(contragents); });
    connect(managers, &QPushButton::clicked, this, [filters, managers] { filters->selectManager(managers); });
    connect(products, &QPushButton::clicked, this, [filters, products] { filters->selectProduct(products); });
    connect(page.clearContragentButton(), &QPushButton::clicked, this,
            [filters] { filters->clearContragentIDs(); });
    connect(page.clearManagerButton(), &QPushButton::clicked, this,
            [filters] { filters->clearManagerIDs(); });
    connect(page.clearProductButton(), &QPushButton::clicked, this,
            [filters] { filters->clearProductIDs(); });
}

void PeriodSellReportViewController::prepareData()
{
    setCurrentDate();
    m_filters->prepareContragents();
    m_filters->prepareManagers();
    m_filters->prepareProducts();
    view()->setNameAndTip(getNameForTabView());
}

void PeriodSellReportViewController::clearSelf()
{
    m_run.clear();
}

void PeriodSellReportViewController::prepareReport()
{
    if (m_run.run(view()->periodBar()->period()))
        retitleTab(getNameForTabView());
}

SalesReportRequest PeriodSellReportViewController::requestFor(const ReportPeriod &period) const
{
    SalesReportRequest request;
    request.from = period.firstSecond();
    request.to = period.endSecond();
    request.layout = view()->reportType();
    request.managersGrouped = view()->managersGroupCheck()->isChecked();
    m_filters->applyTo(request);
    return request;
}

std::unique_ptr<ReportTable> PeriodSellReportViewController::buildTable(const ReportPeriod &period)
{
    m_built = requestFor(period);
    m_builtCaptions = view()->reportCaptions();
    std::unique_ptr<ReportTable> table = SalesReportTable::build(shell().connector(), m_built);
    applyGroupChecks(table->rows());
    return table;
}

// The group check boxes count as they stand at this layout (a build or a sort).
void PeriodSellReportViewController::applyGroupChecks(ReportRowTree &tree) const
{
    SalesReportTable::showOnly(tree, view()->productsGroupCheck()->isChecked() ||
                                         view()->contragentsGroupCheck()->isChecked());
}

QString PeriodSellReportViewController::getNameForTabView() const
{
    const ReportPeriod period = m_run.table() ? m_run.period() : view()->periodBar()->period();
    return period.title(tr("Report by Selling For Period.") + tr(" From: "));
}

void PeriodSellReportViewController::sortByColumn(const QString &identifier, Qt::SortOrder order)
{
    ReportTable *table = m_run.table();
    if (!table)
        return;
    const QString field = identifier == QLatin1String("baseSum")    ? QStringLiteral("base")
                          : identifier == QLatin1String("priceSum") ? QStringLiteral("price")
                                                                    : identifier;
    const auto less = PeriodSellReportRow::ordering(
        field, order == Qt::AscendingOrder ? QStringLiteral("ASC") : QStringLiteral("DESC"));
    if (less)
        table->rows().sortLevels(less);
    applyGroupChecks(table->rows());
    view()->showTable(table);
    OutlineNotifier::expandAll(*view()->outlineView());
    view()->outlineView()->clearSelection();
}

std::unique_ptr<PrintPeriodSell> PeriodSellReportViewController::printout() const
{
    const ReportTable *table = m_run.table();
    if (!table)
        return nullptr;
    auto layout = std::make_unique<PrintPeriodSell>();
    layout->setLetterhead(Letterhead::read(shell().connector()));
    layout->setPeriod(m_run.period());
    layout->setReportBy(m_builtCaptions.first);
    layout->setGroupedBy(m_builtCaptions.second);
    layout->insertRows(*table);
    return layout;
}

void PeriodSellReportViewController::print(QObject *sender)
{
    std::unique_ptr<PrintPeriodSell> layout = printout();
    // Before the first build there is nothing to print either: refused in the same words.
    if (!layout)
        layout = std::make_unique<PrintPeriodSell>();
    layout->printOrRefuse(tr("Nothing to print"), sender);
}
