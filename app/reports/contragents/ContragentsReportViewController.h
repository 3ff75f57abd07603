#pragma once

#include "ContragentReportBase.h"

#include <ContragentSelectProtocol.h>

class ContragentsReportView;
class PrintReport;
class ReportRow;

// The report over all or the chosen counterparties and groups: the period and the filter of
// the multiple pick, the build (one grouped read per document table, the tree of groups and
// counterparties), the rows shown (groups only, when the box is ticked), the tab title, the
// statement of a counterparty by double click, print and export of the last build. A confirmed
// document rebuilds it; a change of the catalog refills the picker.
class ContragentsReportViewController : public ContragentReportBase, public ContragentIDsReceiver
{
    Q_OBJECT

public:
    explicit ContragentsReportViewController(QObject *parent = nullptr);

    ContragentsReportView *view() const;

    void instantiateMainView() override;
    // The current period, the picker filled, "All Counterparties", the first tab title.
    void prepareData() override;

    void setContragentTypeIDs(const QList<qint64> &ids) override { m_contragentTypeIDs = ids; }
    void setContragentIDs(const QList<qint64> &ids) override { m_contragentIDs = ids; }
    void contragentIDsSent() override;
    const QList<qint64> &contragentIDs() const { return m_contragentIDs; }
    const QList<qint64> &contragentTypeIDs() const { return m_contragentTypeIDs; }
    void clearContragentIDs();

    // Shows the last build again, groups only or everything, as the box says.
    void groupClicked();
    QString getNameForTabView() const override;
    // A counterparty's row opens its statement over the last build's period.
    void openContragentReport(const ReportRow &row);
    // The printout of the last build: its choice, period and the rows shown.
    std::unique_ptr<PrintReport> printout();
    void print(QObject *sender) override;

protected:
    std::unique_ptr<ReportTable> readTable(const ReportPeriod &period) override;
    void keepLastBuild() override { m_built = m_building; }

private:
    struct Filter
    {
        QList<qint64> contragentIDs;
        QList<qint64> contragentTypeIDs;
        QString caption;
    };

    QString captionText() const;

    QList<qint64> m_contragentIDs;
    QList<qint64> m_contragentTypeIDs;
    // The filter of the build under way and of the last build (print, title).
    Filter m_building;
    Filter m_built;
};
