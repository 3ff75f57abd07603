#include "ExpendReportViewController.h"

#include "ExpendReportRow.h"
#include "ExpendReportView.h"

#include <ChartPainter.h>
#include <ChartView.h>
#include <Constants.h>
#include <ExpendSelectView.h>
#include <Letterhead.h>
#include <NotificationCenter.h>
#include <PrintExpense.h>
#include <ReportTable.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

ExpendReportViewController::ExpendReportViewController(QObject *parent) : ModelViewController(parent)
{
    m_run.setBuild([this](const ReportPeriod &period, ReportRun &) { return build(period); });
    m_run.rebuildOn({MoneyDocChangedNotification, ExpendDocChangedNotification, ExpendChangedNotification});
    m_expendChanged = NotificationCenter::defaultCenter().observe(
        ExpendChangedNotification, [this](const Notification &) { prepareExpends(); });
}

ExpendReportViewController::~ExpendReportViewController() = default;

ExpendReportView *ExpendReportViewController::view() const
{
    return static_cast<ExpendReportView *>(mainView());
}

void ExpendReportViewController::instantiateMainView()
{
    auto *page = new ExpendReportView;
    setMainView(page);
    page->follow(m_run);
    m_expendSelectView = new ExpendSelectView(page);
    page->periodBar()->setClock(&clock());
    page->periodBar()->setCurrentPeriodSource(
        [this] { return ReportPeriod::current(shell().connector(), clock()); });
    connect(page->periodBar(), &PeriodBar::applyRequested, this, [this] { updateReport(); });
    connect(page->selectExpendButton(), &QPushButton::clicked, this, [this] { selectExpend(); });
    connect(page->groupCheck(), &QCheckBox::toggled, this, [this] { groupClicked(); });
    connect(&m_run, &ReportRun::finished, this, [this] {
        view()->openAllRows();
        showChart();
        retitleTab(getNameForTabView());
    });
    connect(&m_run, &ReportRun::cleared, page->chart(), &ChartView::clear);
    page->setRowOpener([this](ReportRow &row) { openDocument(row); });
    page->setPrinter([this](QObject *sender) { print(sender); });
}

void ExpendReportViewController::prepareData()
{
    ExpendReportView *page = view();
    page->periodBar()->setPeriod(ReportPeriod::current(shell().connector(), clock()));
    prepareExpends();
    page->selectedExpends()->setText(tr("All Spendings"));
    page->setNameAndTip(getNameForTabView());
}

void ExpendReportViewController::clearSelf()
{
    m_run.clear();
}

void ExpendReportViewController::setSelectedExpendsCaption(const QString &caption)
{
    if (view())
        view()->selectedExpends()->setText(caption);
}

void ExpendReportViewController::prepareExpends()
{
    if (m_expendSelectView)
        m_expendSelectView->prepareExpends(shell().connector());
}

void ExpendReportViewController::selectExpend()
{
    m_expendSelectView->setSender(this);
    m_expendSelectView->showUnder(view()->selectExpendButton(), true);
}

void ExpendReportViewController::clearExpendIDs()
{
    m_filter = {};
    m_expendSelectView->clearExpendIDs();
    setSelectedExpendsCaption(tr("All Spendings"));
}

void ExpendReportViewController::updateReport()
{
    m_run.run(view()->periodBar()->period());
}

void ExpendReportViewController::groupClicked()
{
    if (m_run.table())
        m_run.run(m_run.period());
}

std::unique_ptr<ReportTable> ExpendReportViewController::build(const ReportPeriod &period)
{
    if (!view())
        return nullptr;
    m_builtAll = m_filter.expendIDs.isEmpty();
    return ExpendReportData::build(shell().connector(), period, m_filter, !view()->groupCheck()->isChecked());
}

void ExpendReportViewController::showChart()
{
    const ReportTable *table = m_run.table();
    const QList<ChartPainter::Share> shares =
        table ? ChartPainter::pieShares(ExpendReportData::pieParts(*table)) : QList<ChartPainter::Share>{};
    view()->chart()->setDrawing(
        [shares](ChartPainter &painter, const QRectF &area) { painter.drawPie(shares, area); });
}

QString ExpendReportViewController::getNameForTabView() const
{
    const bool built = m_run.table() != nullptr;
    const ReportPeriod period = built ? m_run.period() : view()->periodBar()->period();
    const bool all = built ? m_builtAll : m_filter.expendIDs.isEmpty();
    return period.title((all ? tr("Report by All Spendings.") : tr("Report by Selected Spendings.")) +
                        tr(" From: "));
}

void ExpendReportViewController::openDocument(const ReportRow &row)
{
    const auto *line = qobject_cast<const ExpendReportRow *>(&row);
    if (line && !line->groupRow())
        shell().openDocWithID(line->id(), DocType::Family::Money);
}

void ExpendReportViewController::print(QObject *sender)
{
    PrintExpense layout;
    layout.setTitle(tr("Spendings Report"));
    layout.setLetterhead(Letterhead::read(shell().connector()));
    layout.setPeriod(m_run.period());
    if (const ReportTable *table = m_run.table())
        layout.setReport(*table);
    layout.printOrRefuse(tr("Nothing to print"), sender);
}
