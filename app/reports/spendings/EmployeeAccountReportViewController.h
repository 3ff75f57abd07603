#pragma once

#include "EmployeeAccountStatement.h"

#include <ModelViewController.h>
#include <ReportRun.h>
#include <Subscription.h>

class EmployeeAccountReportView;
class ReportPeriod;
class ReportRow;
class ReportTable;

// The statement of one employee ("employee") or one money account (any other report type)
// over a period, one per tab. The selection list offers the records that are not hidden,
// blank first; a build needs a record and a period whose end lies after its start. Money
// document changes rebuild with the controls' choice; employee and account changes refill the
// list and keep the choice. Print, export, the tab title and a double click use the last build.
class EmployeeAccountReportViewController : public ModelViewController
{
    Q_OBJECT

public:
    explicit EmployeeAccountReportViewController(QObject *parent = nullptr);
    ~EmployeeAccountReportViewController() override;

    QString reportType() const { return m_reportType; }
    void setReportType(const QString &type) { m_reportType = type; }

    void instantiateMainView() override;
    void prepareData() override;
    void clearSelf() override;

    EmployeeAccountReportView *view() const;
    // Refills the selection list for the report type, the blank entry chosen.
    void initSelect();
    // Builds the statement of the chosen record over the bar's period (the action "Apply").
    void prepareReport();
    // "Report By Employee '<name>' From: <from> To: <to>" (or "Account"), of the last build or,
    // before one, of the controls.
    QString getNameForTabView() const;
    // Opens the money document of the line (nothing on the opening and closing lines).
    void openDocument(const ReportRow &row);
    void changeManagers();
    void print(QObject *sender);

    const ReportRun &run() const { return m_run; }

private:
    EmployeeAccountStatement::Kind kind() const { return EmployeeAccountStatement::kindOf(m_reportType); }
    std::unique_ptr<ReportTable> build(const ReportPeriod &period);

    QString m_reportType = QStringLiteral("employee");
    ReportRun m_run;
    // The record of the last build (ruling: the printout and the title follow the build).
    QString m_builtName;
    Subscription m_managerChanged;
    Subscription m_accountChanged;
};
