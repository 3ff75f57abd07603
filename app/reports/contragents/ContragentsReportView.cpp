#include "ContragentsReportView.h"

#include "ContragentReportView.h"
#include "ContragentsReportTable.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

ContragentsReportView::ContragentsReportView(QWidget *parent)
    : ReportPage(PeriodBar::Mode::Period, parent),
      m_selectButton(new QPushButton(tr("Counterparties…"), this)), m_selectedContragents(new QLabel(this)),
      m_clearButton(new QPushButton(tr("Clear"), this)), m_groupCheck(new QCheckBox(tr("Groups only"), this))
{
    periodBar()->addFilter(m_selectButton, 0, WrappingRowLayout::KeepWithNext::Yes);
    periodBar()->addFilter(m_selectedContragents, 0, WrappingRowLayout::KeepWithNext::Yes);
    periodBar()->addFilter(m_clearButton);
    periodBar()->addFilter(m_groupCheck);
    setColumns(ContragentsReportTable::columns());
    ContragentReportView::styleReportPage(*this);
}
