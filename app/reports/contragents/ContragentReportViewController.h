#pragma once

#include "ContragentReportBase.h"

#include <ContragentSelectProtocol.h>
#include <ContragentStatement.h>

class ContragentReportView;
class PrintStatement;
class ReportRow;

// The statement of one counterparty: the chosen counterparty and period, the statement built
// from the counterparty's confirmed documents (opening saldo, documents by date, closing
// saldo), the tab title, opening a document by double click, print and export of the last
// build. The shell opens one per outline pick, or for a counterparty and period
// (ContragentStatement) from the report over counterparties.
class ContragentReportViewController : public ContragentReportBase,
                                       public ContragentStatement,
                                       public ContragentSelectProtocol
{
    Q_OBJECT

public:
    explicit ContragentReportViewController(QObject *parent = nullptr);

    ContragentReportView *view() const;
    // The chosen counterparty (0: none yet).
    qint64 contragentId() const { return m_contragentId; }

    void instantiateMainView() override;
    // Today as the period, the picker filled, the first tab title; builds nothing.
    void prepareData() override;

    void setPeriodAndContragent(QObject *contragent, const QDateTime &start,
                                const QDateTime &finish) override;
    void showContragentAndUpdate(QObject *contragent, QObject *sender) override;
    // The picked counterparty and its name; the statement waits for Apply.
    void setNewContragent(Contragent *contragent) override;
    void setContragent(const Contragent *contragent);

    QString getNameForTabView() const override;
    void openDocument(const ReportRow &row);
    // The printout of the last build: its counterparty, period and lines.
    std::unique_ptr<PrintStatement> printout();
    void print(QObject *sender) override;

protected:
    // Nothing without a counterparty or while the end is not after the start.
    std::unique_ptr<ReportTable> readTable(const ReportPeriod &period) override;
    void keepLastBuild() override { m_builtName = m_buildingName; }

private:
    qint64 m_contragentId = 0;
    // The name of the counterparty of the build under way and of the last build.
    QString m_buildingName;
    QString m_builtName;
};
