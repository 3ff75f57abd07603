#pragma once

#include "SalesFixture.h"

#include <CustomTabView.h>
#include <PeriodClock.h>
#include <ScriptedShell.h>

#include <QAbstractItemModelTester>

#include <memory>

class PeriodSellReportViewController;
class PeriodSellReportView;

// The sales fixture with the report opened in a tab as the main window opens it (clock on
// 20 May 2026), built through its page's controls.
class SalesPageFixture : public SalesFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A new report tab, as picking its outline item opens one.
    PeriodSellReportViewController *open();
    // The period in the pickers (from 00:00 of `from` to 00:00 after `to`).
    void setPeriod(const QDate &from, const QDate &to);
    // May 2026 in the pickers, the layout clicked, the check boxes clicked on, Apply pressed.
    void build(int layout, bool groupCheck = false, bool managersCheck = false);
    PeriodSellReportView *page() const;
    // The shown rows of the last build, as ReportTable::dump writes them.
    QString shown() const;
    // The title of the report's tab.
    QString tabTitle() const;

    std::unique_ptr<FixedPeriodClock> clock;
    std::unique_ptr<ScriptedShell> shell;
    std::unique_ptr<CustomTabView> tabs;
    std::unique_ptr<PeriodSellReportViewController> report;
    std::unique_ptr<QAbstractItemModelTester> tester;
};
