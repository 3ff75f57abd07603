#include "ContragentReportView.h"

#include "ContragentStatementTable.h"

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
    // On screen the columns keep the proportions of the printout, but the name gives way so that
    // every saldo shows whole in the default window.
    QList<int> widths;
    int name = -1;
    for (int column = 0; column < page.columns().size(); ++column) {
        const ReportColumn &format = page.columns().at(column);
        widths.append(qRound(format.printWidth * 1.6));
        if (format.format == ReportColumn::Format::Text &&
            (name < 0 || format.printWidth > page.columns().at(name).printWidth))
            name = column;
    }
    page.setColumnWidths(widths, name);
}
