#include "DynamicsReportViewController.h"

#include "DynamicsReportView.h"

#include <ChartPainter.h>
#include <ChartView.h>
#include <Connector.h>
#include <DateField.h>
#include <DocType.h>
#include <Formatting.h>
#include <Params.h>
#include <ReportTable.h>
#include <ShellActions.h>

#include <QCheckBox>
#include <QCoreApplication>

#include <optional>

namespace {

constexpr DynamicsReportView::Series allSeries[] = {DynamicsReportView::Selling, DynamicsReportView::Margin,
                                                    DynamicsReportView::Income,
                                                    DynamicsReportView::Spendings};
const char *const seriesNames[] = {"Selling", "Margin", "Income", "Spendings"};

QString seriesName(DynamicsReportView::Series series)
{
    return QCoreApplication::translate("DynamicsReportData", seriesNames[series]);
}

// The page's series a row of the read stands for, known by its name.
std::optional<DynamicsReportView::Series> seriesOf(const DynamicsReportRow &row)
{
    for (DynamicsReportView::Series series : allSeries) {
        if (row.name() == seriesName(series))
            return series;
    }
    return std::nullopt;
}

// A fall against the period before in red, anything else in blue.
QVariant percentStyle(const ModelsProtocol &row, const QString &identifier, int role)
{
    if (role != Qt::ForegroundRole)
        return {};
    return row.valueForIdentifier(identifier).toDouble() < 0 ? QColor(Qt::red)
                                                             : QColor::fromRgbF(0.121f, 0.212f, 0.607f, 1.0f);
}

// The change in percent as a plain figure (the column's title says "%"), as the export writes it.
ReportColumn percentColumn(const QString &identifier)
{
    ReportColumn column =
        ReportColumn::plain(identifier, QStringLiteral("%"), DynamicsReportView::percentWidth)
            .as(ReportColumn::Format::Percent);
    column.alignment = Qt::AlignRight | Qt::AlignVCenter;
    column.text = [identifier](const ModelsProtocol &row) {
        return Formatting::percentFigureText(row.valueForIdentifier(identifier).toDouble());
    };
    column.style = [identifier](const ModelsProtocol &row, int role) {
        return percentStyle(row, identifier, role);
    };
    return column;
}

} // namespace

DynamicsReportViewController::DynamicsReportViewController(QObject *parent) : ModelController(parent)
{
    m_run.setBuild([this](const ReportPeriod &period, ReportRun &) { return buildTable(period); });
    m_run.rebuildOn({}); // no notifications: only the project's change, which clears it
    connect(&m_run, &ReportRun::cleared, this, &DynamicsReportViewController::clear);
}

SectionRegistry::SinglePage DynamicsReportViewController::makeSection(QObject *controllerParent)
{
    auto *controller = new DynamicsReportViewController(controllerParent);
    auto *view = new DynamicsReportView;
    controller->setView(view);
    return {view, controller, {}};
}

void DynamicsReportViewController::setView(DynamicsReportView *view)
{
    m_view = view;
    PeriodBar *bar = view->periodBar();
    const QDateTime now = bar->clock().now();
    bar->setPeriod(ReportPeriod(now, now, bar->clock()));
    bar->setCurrentPeriodSource([bar] {
        const QDateTime asked = bar->clock().now();
        return ReportPeriod(getStartPeriodDateFromDate(asked, bar->clock().timeZone()), asked, bar->clock());
    });
    // The columns follow the periods: they are set before the page shows the new table.
    connect(&m_run, &ReportRun::finished, view, [this] {
        if (m_view && m_run.table())
            m_view->setTableColumns(m_run.table()->columns());
    });
    view->follow(m_run);
    connect(bar, &PeriodBar::applyRequested, this, &DynamicsReportViewController::prepareReport);
    connect(view, &DynamicsReportView::seriesChanged, this, &DynamicsReportViewController::changeRows);
    connect(view, &DynamicsReportView::colorsChanged, this, &DynamicsReportViewController::drawChart);
}

QDateTime DynamicsReportViewController::getStartPeriodDateFromDate(const QDateTime &date,
                                                                   const ClockZone &zone)
{
    return zone.startOfDay(QDate(zone.wallTime(date).date().year(), 1, 1));
}

void DynamicsReportViewController::setCurrentPeriod()
{
    if (m_view)
        m_view->periodBar()->setCurrentPeriod();
}

void DynamicsReportViewController::prepareReport()
{
    if (!m_view)
        return;
    PeriodBar *bar = m_view->periodBar();
    const QDateTime now = bar->clock().now();
    const QDateTime from = bar->dateFrom()->dateTime();
    {
        const QSignalBlocker blocker(bar->dateTo());
        bar->dateTo()->setDateTime(now);
    }
    m_refilterOnly = false;
    // Only the start counts; the run's end is never before it, so a start in the future still runs.
    m_run.run(ReportPeriod(from, std::max(now, from.addSecs(1)), bar->clock()));
}

void DynamicsReportViewController::changeRows()
{
    if (m_allRows.empty() || m_run.isRunning())
        return;
    m_refilterOnly = true;
    m_run.run(m_run.period());
    m_refilterOnly = false;
}

void DynamicsReportViewController::checkRows()
{
    m_reportRows.clear();
    for (const auto &row : m_allRows) {
        const std::optional<DynamicsReportView::Series> series = seriesOf(*row);
        if (series && m_view && m_view->isShown(*series))
            m_reportRows.push_back(row);
    }
}

void DynamicsReportViewController::readSeries(const ReportPeriod &period)
{
    Connector &connector = shell().connector();
    const std::unique_ptr<Params> params = connector.get<Params>(1);
    const qint64 kind = params ? params->reportPeriod() : 1;
    const ClockZone zone = period.clock().timeZone();
    QList<DynamicsPeriod> dates =
        DynamicsReportData::periods(zone.wallTime(period.from()).date(), kind, period.clock().now(), zone);
    DynamicsRows rows = DynamicsReportData::prepareReportData(connector, dates);
    DynamicsReportData::clearEmptyPeriods(dates, rows);
    m_dates = dates;
    m_periodTitles.clear();
    for (const DynamicsPeriod &date : m_dates)
        m_periodTitles.append(DynamicsReportData::periodTitle(date, zone));
    m_allRows = rows;
}

std::unique_ptr<ReportTable> DynamicsReportViewController::buildTable(const ReportPeriod &period)
{
    if (!m_refilterOnly)
        readSeries(period);
    checkRows();
    auto table = tableOfShownRows();
    drawChart();
    return table;
}

std::unique_ptr<ReportTable> DynamicsReportViewController::tableOfShownRows() const
{
    QList<ReportColumn> columns = {
        ReportColumn::plain(QStringLiteral("name"), QString(), DynamicsReportView::nameWidth)};
    for (qsizetype n = 0; n < m_dates.size(); ++n) {
        columns.append(ReportColumn::amount(QStringLiteral("col_%1").arg(n), m_periodTitles.at(n),
                                            DynamicsReportView::valueWidth));
        columns.append(percentColumn(QStringLiteral("percent_%1").arg(n)));
    }
    auto table = std::make_unique<ReportTable>(columns);
    table->rows().setHidesZeroRows(false);
    qint64 id = 0;
    for (const auto &series : m_reportRows) {
        ReportRow &row = table->rows().add(ReportRow::Kind::Item, ++id, QStringLiteral("DynamicsReportRow"));
        row.setValue(QStringLiteral("name"), series->name());
        for (qsizetype n = 0; n < m_dates.size(); ++n) {
            row.setFigure(QStringLiteral("col_%1").arg(n), series->data().value(n));
            row.setValue(QStringLiteral("percent_%1").arg(n),
                         series->valueForIdentifier(QStringLiteral("percent_%1").arg(n)));
        }
    }
    table->rows().link();
    return table;
}

void DynamicsReportViewController::drawChart()
{
    if (!m_view)
        return;
    QList<ChartPainter::Line> lines;
    for (const auto &series : m_reportRows) {
        ChartPainter::Line line{series->name(), {}, QColor()};
        for (const Decimal &value : series->data())
            line.values.append(value.toDouble());
        if (const std::optional<DynamicsReportView::Series> kind = seriesOf(*series))
            line.color = m_view->color(*kind);
        lines.append(line);
    }
    const QStringList titles = m_periodTitles;
    m_view->setChartPeriods(titles.size());
    if (lines.isEmpty())
        m_view->chart()->clear();
    else
        m_view->chart()->setDrawing([lines, titles](ChartPainter &painter, const QRectF &area) {
            painter.drawLines(lines, titles, area);
        });
}

void DynamicsReportViewController::clear()
{
    m_dates.clear();
    m_periodTitles.clear();
    m_allRows.clear();
    m_reportRows.clear();
    if (m_view) {
        m_view->chart()->clear();
        m_view->setTableColumns({});
    }
}
