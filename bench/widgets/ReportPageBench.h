#pragma once

#include "BesideFloor.h"
#include "PeriodClock.h"
#include "RecordTreeItemModel.h"
#include "ReportPage.h"
#include "ScriptedShell.h"
#include "TenYearProject.h"

#include <DateField.h>

#include <QApplication>
#include <QPushButton>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <functional>

// A report's page as the user has it after opening its tab, in a window of 1200 x 700, and
// Apply pressed on it as the user presses it (the build, the rows shown and painted).
template <class Controller> struct OpenedReportPage
{
    explicit OpenedReportPage(Connector &connector) : shell(connector)
    {
        report.setClock(&clock);
        report.loadNib();
        report.instantiateMainView();
        report.prepareData();
        report.view()->resize(1200, 700);
        report.view()->show();
        QApplication::processEvents();
    }

    size_t apply(const QDateTime &from, const QDateTime &to)
    {
        report.view()->periodBar()->dateFrom()->setDateTime(from);
        report.view()->periodBar()->dateTo()->setDateTime(to);
        report.view()->periodBar()->applyButton()->click();
        QApplication::processEvents();
        return static_cast<size_t>(report.view()->tableModel()->rowCount());
    }

    ScriptedShell shell;
    const FixedPeriodClock clock{TenYearProject::Settings().end, QTimeZone::utc()};
    Controller report;
};

namespace ReportPageBench {

// The page's sharing of column room over the shown table (the texts of the columns other than
// dates and figures measured, the room shared), timed beside Apply, which shares it too: the
// counter fitting_ratio is its share of Apply.
inline void runFitting(benchmark::State &state, ReportPage &page, const std::function<size_t()> &apply)
{
    apply();
    BesideFloor::runUnmatched(
        state, "fitting_ratio",
        [&page] {
            page.shareColumnRoom();
            return static_cast<size_t>(page.tableModel()->rowCount());
        },
        apply);
}

} // namespace ReportPageBench
