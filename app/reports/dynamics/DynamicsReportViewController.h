#pragma once

#include "DynamicsReportData.h"
#include "DynamicsReportView.h"

#include <ModelController.h>
#include <ReportRun.h>
#include <SectionRegistry.h>

#include <QPointer>

class ReportTable;

// The dynamics report's controller: one for the main window, computing only when the user asks.
// A run lists the periods from the chosen start up to now, reads the four series, drops the
// leading periods without figures and shows the series whose boxes are ticked in the table and
// the chart; ticking a box filters the last run again without reading. A change of project
// clears it (the run's table, the series and the chart).
class DynamicsReportViewController : public ModelController
{
    Q_OBJECT

public:
    explicit DynamicsReportViewController(QObject *parent = nullptr);

    static SectionRegistry::SinglePage makeSection(QObject *controllerParent);

    DynamicsReportView *view() const { return m_view; }
    // Connects the page and sets its dates (both to now).
    void setView(DynamicsReportView *view);

    void prepareReport();
    void changeRows();
    void checkRows();
    // The start date becomes 1 January of this year.
    void setCurrentPeriod();
    static QDateTime getStartPeriodDateFromDate(const QDateTime &date, const ClockZone &zone);

    const QList<DynamicsPeriod> &dates() const { return m_dates; }
    const DynamicsRows &allRows() const { return m_allRows; }
    const DynamicsRows &reportRows() const { return m_reportRows; }
    const ReportRun &run() const { return m_run; }

private:
    std::unique_ptr<ReportTable> buildTable(const ReportPeriod &period);
    std::unique_ptr<ReportTable> tableOfShownRows() const;
    void readSeries(const ReportPeriod &period);
    void drawChart();
    void clear();

    QPointer<DynamicsReportView> m_view;
    ReportRun m_run;
    QList<DynamicsPeriod> m_dates;
    QStringList m_periodTitles; // of m_dates, for the table's columns and the chart alike
    DynamicsRows m_allRows;
    DynamicsRows m_reportRows;
    bool m_refilterOnly = false;
};
