#include "BalanceViewController.h"

#include "BalanceComputation.h"
#include "BalanceView.h"

#include <Constants.h>
#include <NotificationCenter.h>

#include <QCheckBox>

BalanceViewController::BalanceViewController(BalanceView *view, QObject *parent)
    : ModelController(parent), m_view(view)
{
    m_run.setBuild([this](const ReportPeriod &, ReportRun &) { return computeTable(); });
    m_run.rebuildOn({BalanceChangedNotification});
    view->follow(m_run);
    connect(&m_run, &ReportRun::finished, this, &BalanceViewController::openRows);
    connect(&m_run, &ReportRun::cleared, this, &BalanceViewController::forgetProject);
    connect(view->groupCheckBox(), &QCheckBox::toggled, this, &BalanceViewController::groupButtonClicked);
    connect(view, &BalanceView::shown, this, &BalanceViewController::pageShown);
    NotificationCenter &center = NotificationCenter::defaultCenter();
    m_balanceChanged =
        center.observe(BalanceChangedNotification, [this](const Notification &) { balanceChanged(); });
    // The run clears only lines it built; a figure alone belongs to the project closed too.
    m_projectChanged =
        center.observe(ProjectChangedNotification, [this](const Notification &) { forgetProject(); });
}

BalanceViewController::~BalanceViewController() = default;

QCheckBox *BalanceViewController::groupCheckBox() const
{
    return m_view ? m_view->groupCheckBox() : nullptr;
}

QList<const BalanceRow *> BalanceViewController::rows() const
{
    QList<const BalanceRow *> lines;
    if (const ReportTable *table = m_run.table()) {
        for (const ReportRow *row : table->rows().rows())
            lines.append(static_cast<const BalanceRow *>(row));
    }
    return lines;
}

void BalanceViewController::prepareData()
{
    prepareBalance();
}

void BalanceViewController::prepareBalance()
{
    m_prepared = true;
    if (m_run.table() || (m_view && m_view->isVisible()))
        m_run.run({});
    else
        computeFigure();
}

void BalanceViewController::computeFigure()
{
    m_figurePending = false;
    takeFigure(BalanceComputation::figure(shell().connector()));
}

// Shown before its first load (only a test does that), the load builds the lines.
void BalanceViewController::pageShown()
{
    if (m_prepared && !m_run.table())
        m_run.run({});
}

// A figure from a failed read would be short by what it could not read: the header keeps the
// last whole one (none after a change of project).
void BalanceViewController::takeFigure(const std::optional<Decimal> &figure)
{
    if (figure)
        m_balance = figure;
    NotificationCenter::defaultCenter().post(BalanceCalculatedNotification);
}

void BalanceViewController::forgetProject()
{
    m_balance.reset();
    m_prepared = false;
    m_figurePending = false;
}

// With lines built, the run rebuilds them; without, only the figure is brought up to date, in
// the next turn of the event loop too (a posting is read after its COMMIT).
void BalanceViewController::balanceChanged()
{
    if (m_run.table() || std::exchange(m_figurePending, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_figurePending && m_prepared && !m_run.table())
                computeFigure();
        },
        Qt::QueuedConnection);
}

std::unique_ptr<ReportTable> BalanceViewController::computeTable()
{
    std::optional<BalanceSheet> sheet = BalanceComputation::compute(shell().connector());
    takeFigure(sheet ? std::optional(sheet->balance) : std::nullopt);
    if (!sheet)
        return nullptr;
    sheet->table->setColumns(BalanceView::columns());
    return std::move(sheet->table);
}

void BalanceViewController::openRows()
{
    if (m_view)
        m_view->openRows();
}

void BalanceViewController::groupButtonClicked()
{
    openRows();
}
