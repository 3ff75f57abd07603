#include "ExpendReportView.h"

#include "ExpendReportData.h"

#include <CatalogOutline.h>
#include <ChartView.h>
#include <OutlineNotifier.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

ExpendReportView::ExpendReportView(QWidget *parent)
    : ReportPage(PeriodBar::Mode::Period, parent),
      m_selectExpendButton(new QPushButton(tr("Spendings"), this)), m_selectedExpends(new QLabel(this)),
      m_groupCheck(new QCheckBox(tr("Totals only"), this)), m_chart(new ChartView(this))
{
    periodBar()->addFilter(m_selectExpendButton, 0, WrappingRowLayout::KeepWithNext::Yes);
    periodBar()->addFilter(m_selectedExpends);
    periodBar()->addFilter(m_groupCheck);
    setColumns(ExpendReportData::columns());
    setColumnWidths({300, 85, 85, 85, 85, 160}, 0);

    // The table and the pie side by side; the table takes what the pie leaves.
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    auto *pageLayout = static_cast<QVBoxLayout *>(layout());
    // The layout hands back the outline's old item; the splitter now holds the outline.
    delete pageLayout->replaceWidget(outlineView(), splitter);
    splitter->addWidget(outlineView());
    splitter->addWidget(m_chart);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    m_chart->setMinimumWidth(300);
    outlineView()->setIndentation(0);
}

void ExpendReportView::openAllRows()
{
    outlineView()->setRootIsDecorated(false);
    OutlineNotifier::expandAll(*outlineView());
}
