#pragma once

#include <ContragentSelectView.h>
#include <ModelViewController.h>
#include <ReportRun.h>
#include <Subscription.h>

#include <QPointer>

class QPushButton;
class ReportPage;
class ReportTable;

// What the two counterparty reports share: the report run (rebuilt when a document of a
// counterparty is confirmed), the counterparty picker (refilled when the catalog changes), the
// period bar's clock and "Current Period", Apply building and retitling the tab, and print.
class ContragentReportBase : public ModelViewController
{
    Q_OBJECT

public:
    ~ContragentReportBase() override;

    ContragentSelectView *contragentSelectView() const { return m_contragentSelectView; }
    const ReportRun &run() const { return m_run; }
    void clearSelf() override;
    void prepareContragents();
    // Builds for the pickers' period, then retitles the tab; nothing when the build is refused.
    void updateReport(QObject *sender = nullptr);
    virtual QString getNameForTabView() const = 0;
    virtual void print(QObject *sender) = 0;

protected:
    explicit ContragentReportBase(QObject *parent);

    // Makes the page the main view and wires it: picker under the button, run, Apply, print.
    void attachPage(ReportPage *page, QPushButton *selectButton, bool multiplePick);
    // The build of the run; nullptr refuses it (the last build stays).
    virtual std::unique_ptr<ReportTable> readTable(const ReportPeriod &period) = 0;
    // Called when a build is kept: what print and the title read of it.
    virtual void keepLastBuild() = 0;
    // The last build's period, or the pickers' before any build.
    ReportPeriod titlePeriod() const;

    ReportRun m_run;

private:
    QPointer<ReportPage> m_page;
    QPointer<ContragentSelectView> m_contragentSelectView;
    Subscription m_contragentsChanged;
};
