#pragma once

#include "SalesReportRequest.h"

#include <ModelViewController.h>
#include <ReportRun.h>

#include <QPair>

#include <memory>

class PeriodSellReportView;
class PrintPeriodSell;
class ReportRowTree;
class ReportTable;
class SalesReportFilters;

// The controller of one sales-by-period tab: the period and the filters, the build (one
// grouped statement, the lines hung by kind and id, group sums and the total), the tab title,
// the sort on a header click and the printout, both over the last build.
class PeriodSellReportViewController : public ModelViewController
{
    Q_OBJECT

public:
    explicit PeriodSellReportViewController(QObject *parent = nullptr);
    ~PeriodSellReportViewController() override;

    static std::unique_ptr<ModelViewController> makeSection(const QString &kindText);

    void instantiateMainView() override;
    void prepareData() override;
    void clearSelf() override;

    PeriodSellReportView *view() const;
    SalesReportFilters *filters() const { return m_filters.get(); }
    const ReportRun &run() const { return m_run; }

    // Builds the report for the period, layout and filters now chosen; retitles the tab.
    void prepareReport();
    // "Report by Selling For Period. From: <start> To: <end>" of the last build's period (the
    // pickers' before the first build).
    QString getNameForTabView() const;
    // Reorders every level of the last build by the column (the total stays last); nothing
    // before the first build.
    void sortByColumn(const QString &identifier, Qt::SortOrder order);
    // The printout of the rows shown, with the last build's period and captions; nothing before
    // the first build.
    std::unique_ptr<PrintPeriodSell> printout() const;
    // Prints it; an empty report, or one not built yet, refuses with its alert.
    void print(QObject *sender);

private:
    void makeFilters(PeriodSellReportView &page);
    std::unique_ptr<ReportTable> buildTable(const ReportPeriod &period);
    SalesReportRequest requestFor(const ReportPeriod &period) const;
    void applyGroupChecks(ReportRowTree &tree) const;

    ReportRun m_run;
    std::unique_ptr<SalesReportFilters> m_filters;
    SalesReportRequest m_built;
    // The layout and grouping captions of the last build, for its printout.
    QPair<QString, QString> m_builtCaptions{QStringLiteral("None"), QStringLiteral("None")};
};
