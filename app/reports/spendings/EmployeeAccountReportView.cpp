#include "EmployeeAccountReportView.h"

#include <PrintStatement.h>
#include <TaggedPopUpButton.h>

#include <QLabel>

EmployeeAccountReportView::EmployeeAccountReportView(QWidget *parent)
    : ReportPage(PeriodBar::Mode::Period, parent), m_selectLabel(new QLabel(this)),
      m_select(new TaggedPopUpButton(this))
{
    m_select->setMinimumContentsLength(18);
    periodBar()->addFilter(m_selectLabel, 0, WrappingRowLayout::KeepWithNext::Yes);
    periodBar()->addFilter(m_select);
    setColumns(statementColumns());
    int column = 0;
    for (int width : {30, 130, 250, 90, 80, 80, 90})
        outlineView()->setColumnWidth(column++, width);
}

QList<ReportColumn> EmployeeAccountReportView::statementColumns()
{
    return {
        ReportColumn::plain(PrintStatement::indexIdentifier(), QStringLiteral("#"), 20),
        // Date and time break between them in print rather than run into the next column.
        ReportColumn::date(QStringLiteral("date"), tr("Date"), 65)
            .as(ReportColumn::Format::DateTime)
            .wrapped(),
        ReportColumn::plain(QStringLiteral("name"), tr("Document"), 155).wrapped(),
        ReportColumn::amount(QStringLiteral("startSaldo"), tr("Start Saldo"), 70),
        ReportColumn::amount(QStringLiteral("debit"), QStringLiteral("-"), 70),
        ReportColumn::amount(QStringLiteral("credit"), QStringLiteral("+"), 70),
        ReportColumn::amount(QStringLiteral("finishSaldo"), tr("Finish Saldo"), 70),
    };
}
