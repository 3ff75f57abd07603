#include "ContragentReportBase.h"

#include <Constants.h>
#include <NotificationCenter.h>
#include <ReportPage.h>

#include <QPushButton>

ContragentReportBase::ContragentReportBase(QObject *parent) : ModelViewController(parent)
{
    m_run.setBuild([this](const ReportPeriod &period, ReportRun &) { return readTable(period); });
    m_run.rebuildOn({DocWithContragentChangedNotification});
    connect(&m_run, &ReportRun::finished, this, [this] { keepLastBuild(); });
    m_contragentsChanged = NotificationCenter::defaultCenter().observe(
        ContragentChangedNotification, [this](const Notification &) { prepareContragents(); });
}

ContragentReportBase::~ContragentReportBase() = default;

void ContragentReportBase::attachPage(ReportPage *page, QPushButton *selectButton, bool multiplePick)
{
    setMainView(page);
    m_page = page;
    m_contragentSelectView = new ContragentSelectView(page);
    PeriodBar *bar = page->periodBar();
    bar->setClock(&clock());
    bar->setCurrentPeriodSource([this] { return ReportPeriod::current(shell().connector(), clock()); });
    m_run.setPeriodSource([bar] { return bar->period(); });
    page->follow(m_run);
    page->setPrinter([this](QObject *sender) { print(sender); });
    connect(bar, &PeriodBar::applyRequested, this, [this] { updateReport(); });
    connect(selectButton, &QPushButton::clicked, this, [this, selectButton, multiplePick] {
        m_contragentSelectView->showUnder(selectButton, multiplePick);
        m_contragentSelectView->setSender(this);
    });
}

void ContragentReportBase::clearSelf()
{
    m_run.clear();
}

void ContragentReportBase::prepareContragents()
{
    if (m_contragentSelectView)
        m_contragentSelectView->prepareContragents(shell().connector());
}

void ContragentReportBase::updateReport(QObject *)
{
    if (m_page && m_run.run(m_page->periodBar()->period()))
        retitleTab(getNameForTabView());
}

ReportPeriod ContragentReportBase::titlePeriod() const
{
    if (m_run.table() || !m_page)
        return m_run.period();
    return m_page->periodBar()->period();
}
