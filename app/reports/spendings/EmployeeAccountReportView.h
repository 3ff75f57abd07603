#pragma once

#include <ReportPage.h>

class QLabel;
class TaggedPopUpButton;

// The statement page of an employee or an account: the period bar with the selection list of
// employees or accounts, and the statement's lines (opening line, documents, closing line).
// Export and print go through the report page; its controller builds.
class EmployeeAccountReportView : public ReportPage
{
    Q_OBJECT

public:
    explicit EmployeeAccountReportView(QWidget *parent = nullptr);

    // "#", "Date", "Document", "Start Saldo", "-", "+", "Finish Saldo": the screen's and the
    // printout's columns.
    static QList<ReportColumn> statementColumns();

    QLabel *selectLabel() const { return m_selectLabel; }
    TaggedPopUpButton *select() const { return m_select; }

private:
    QLabel *m_selectLabel;
    TaggedPopUpButton *m_select;
};
