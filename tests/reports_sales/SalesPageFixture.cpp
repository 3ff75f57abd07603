#include "SalesPageFixture.h"

#include <CatalogOutline.h>
#include <DateField.h>
#include <PeriodSellReportView.h>
#include <PeriodSellReportViewController.h>
#include <RecordTreeItemModel.h>
#include <ReportTable.h>
#include <TabViewHeader.h>
#include <TabViewHeaderTab.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>

void SalesPageFixture::SetUp()
{
    SalesFixture::SetUp();
    clock = std::make_unique<FixedPeriodClock>(at(2026, 5, 20, 15), ClockZone(),
                                               QLocale(QLocale::English, QLocale::UnitedStates));
    shell = std::make_unique<ScriptedShell>(connector);
    tabs = std::make_unique<CustomTabView>();
    tabs->resize(1400, 800);
    tabs->show();
}

void SalesPageFixture::TearDown()
{
    tester.reset();
    tabs->removeAll();
    if (report)
        report->clearSelf();
    report.reset();
    tabs.reset();
    shell.reset();
    SalesFixture::TearDown();
}

PeriodSellReportViewController *SalesPageFixture::open()
{
    report = std::make_unique<PeriodSellReportViewController>();
    report->setClock(clock.get());
    EXPECT_TRUE(report->loadNib());
    report->instantiateMainView();
    report->prepareData();
    tabs->addPageWithView(report->mainView(), report->mainView()->name(), report->mainView()->tip());
    QCoreApplication::processEvents();
    tester = std::make_unique<QAbstractItemModelTester>(
        page()->tableModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    return report.get();
}

void SalesPageFixture::setPeriod(const QDate &from, const QDate &to)
{
    page()->periodBar()->dateFrom()->setDateTime(QDateTime(from, QTime(0, 0), Qt::LocalTime));
    page()->periodBar()->dateTo()->setDateTime(QDateTime(to.addDays(1), QTime(0, 0), Qt::LocalTime));
}

void SalesPageFixture::build(int layout, bool groupCheck, bool managersCheck)
{
    setPeriod(QDate(2026, 5, 1), QDate(2026, 5, 31));
    page()->reportTypeSelect()->button(layout)->click();
    QCheckBox *group = layout == 0 ? page()->productsGroupCheck() : page()->contragentsGroupCheck();
    if (groupCheck)
        group->click();
    if (managersCheck)
        page()->managersGroupCheck()->click();
    page()->periodBar()->applyButton()->click();
}

PeriodSellReportView *SalesPageFixture::page() const
{
    return report->view();
}

QString SalesPageFixture::shown() const
{
    const ReportTable *table = report->run().table();
    return table ? table->dump() : QString();
}

QString SalesPageFixture::tabTitle() const
{
    const QList<TabViewHeaderTab *> all = tabs->header()->tabs();
    return all.isEmpty() ? QString() : all.first()->title();
}
