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
    connect(&m_run, &ReportRun::cleared, this, [this] { m_balance = Decimal::zero(); });
    connect(view->groupCheckBox(), &QCheckBox::toggled, this, &BalanceViewController::groupButtonClicked);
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
    m_run.run({});
}

std::unique_ptr<ReportTable> BalanceViewController::computeTable()
{
    BalanceSheet sheet = BalanceComputation::compute(shell().connector());
    sheet.table->setColumns(BalanceView::columns());
    m_balance = sheet.balance;
    NotificationCenter::defaultCenter().post(BalanceCalculatedNotification);
    return std::move(sheet.table);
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
