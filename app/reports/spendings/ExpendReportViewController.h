#pragma once

#include "ExpendReportData.h"

#include <ExpendSelectProtocol.h>
#include <ExpendSelectView.h>
#include <ModelViewController.h>
#include <ReportRun.h>
#include <Subscription.h>

#include <QPointer>

class ExpendReportView;
class ReportRow;
class ReportTable;

// The spending report, one per tab: payments to spending items of the period as a tree of
// types, items and payments with constant and variable sums, the total, and the pie of the
// top-level types. The picker chooses the spendings (none: all); "Totals only" leaves the
// payments out. Print, export, the tab title and a double click use the last build.
class ExpendReportViewController : public ModelViewController, public ExpendIDsReceiver
{
    Q_OBJECT

public:
    explicit ExpendReportViewController(QObject *parent = nullptr);
    ~ExpendReportViewController() override;

    void instantiateMainView() override;
    void prepareData() override;
    void clearSelf() override;

    ExpendReportView *view() const;
    ExpendSelectView *expendSelectView() const { return m_expendSelectView; }
    const QList<qint64> &expendIDs() const { return m_filter.expendIDs; }
    const QList<qint64> &expendTypeIDs() const { return m_filter.expendTypeIDs; }

    void setExpendIDs(const QList<qint64> &ids) override { m_filter.expendIDs = ids; }
    void setExpendTypeIDs(const QList<qint64> &ids) override { m_filter.expendTypeIDs = ids; }
    void setSelectedExpendsCaption(const QString &caption) override;

    // Loads the spending tree into the picker (at opening and when spendings change).
    void prepareExpends();
    // Shows the picker for a multiple pick under its button.
    void selectExpend();
    void clearExpendIDs();
    // Builds over the bar's period with the chosen spendings (the action "Apply").
    void updateReport();
    // Builds the last period again with or without the payments.
    void groupClicked();
    // "Report by All Spendings. From: <from> To: <to>" (or "Selected Spendings."), of the last
    // build or, before one, of the controls.
    QString getNameForTabView() const;
    // Opens the payment of the line (nothing on a spending's or type's line).
    void openDocument(const ReportRow &row);
    void print(QObject *sender);

    const ReportRun &run() const { return m_run; }

private:
    std::unique_ptr<ReportTable> build(const ReportPeriod &period);
    void showChart();

    ExpendReportData::Filter m_filter;
    // The filter of the last build, for its title.
    bool m_builtAll = true;
    ReportRun m_run;
    QPointer<ExpendSelectView> m_expendSelectView;
    Subscription m_expendChanged;
};
