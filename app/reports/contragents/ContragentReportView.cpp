#include "ContragentReportView.h"

#include "ContragentStatementTable.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

ContragentReportView::ContragentReportView(QWidget *parent)
    : ReportPage(PeriodBar::Mode::Period, parent), m_contragentName(new QLineEdit(this)),
      m_selectButton(new QPushButton(tr("Counterparty…"), this))
{
    m_contragentName->setReadOnly(true);
    m_contragentName->setPlaceholderText(tr("No counterparty"));
    m_contragentName->setMinimumWidth(180);
    periodBar()->addFilter(m_selectButton, 0, WrappingRowLayout::KeepWithNext::Yes);
    periodBar()->addFilter(m_contragentName, 1);
    setColumns(ContragentStatementTable::columns());
    styleReportPage(*this);
}

void ContragentReportView::styleReportPage(ReportPage &page)
{
    QPalette palette = page.outlineView()->palette();
    palette.setColor(QPalette::Base, tableBackground());
    palette.setColor(QPalette::AlternateBase, tableBackground());
    page.outlineView()->setPalette(palette);
    // On screen the columns keep the proportions of the printout.
    for (int column = 0; column < page.columns().size(); ++column)
        page.outlineView()->header()->resizeSection(column,
                                                    qRound(page.columns().at(column).printWidth * 1.6));
}
