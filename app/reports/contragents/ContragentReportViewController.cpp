#include "ContragentReportViewController.h"

#include "ContragentReportView.h"
#include "ContragentStatementQueries.h"
#include "ContragentStatementTable.h"

#include <Connector.h>
#include <Contragent.h>
#include <Letterhead.h>
#include <PrintStatement.h>
#include <ReportTable.h>

#include <QLineEdit>
#include <QPushButton>

ContragentReportViewController::ContragentReportViewController(QObject *parent) : ContragentReportBase(parent)
{}

ContragentReportView *ContragentReportViewController::view() const
{
    return qobject_cast<ContragentReportView *>(mainView());
}

void ContragentReportViewController::instantiateMainView()
{
    auto *page = new ContragentReportView;
    attachPage(page, page->selectButton(), false);
    page->setRowOpener([this](ReportRow &row) { openDocument(row); });
}

void ContragentReportViewController::prepareData()
{
    if (!view())
        return;
    view()->periodBar()->setPeriod(ReportPeriod::today(clock()));
    prepareContragents();
    view()->setNameAndTip(getNameForTabView());
}

void ContragentReportViewController::setPeriodAndContragent(QObject *contragent, const QDateTime &start,
                                                            const QDateTime &finish)
{
    if (view())
        view()->periodBar()->setPeriod(ReportPeriod(start, finish, clock()));
    setContragent(qobject_cast<const Contragent *>(contragent));
}

void ContragentReportViewController::showContragentAndUpdate(QObject *contragent, QObject *sender)
{
    if (const auto *chosen = qobject_cast<const Contragent *>(contragent); chosen && view())
        view()->contragentName()->setText(chosen->name());
    updateReport(sender);
}

void ContragentReportViewController::setNewContragent(Contragent *contragent)
{
    setContragent(contragent);
    if (contragent && view())
        view()->contragentName()->setText(contragent->name());
}

void ContragentReportViewController::setContragent(const Contragent *contragent)
{
    m_contragentId = contragent ? contragent->id() : 0;
}

std::unique_ptr<ReportTable> ContragentReportViewController::readTable(const ReportPeriod &period)
{
    if (m_contragentId == 0 || period.isReversed())
        return nullptr;
    m_buildingName = view() ? view()->contragentName()->text() : QString();
    Connector &connector = shell().connector();
    const qint64 from = period.firstSecond();
    const qint64 to = period.endSecond();
    const auto documents = ContragentStatementQueries::documents(connector, m_contragentId, from, to);
    const Decimal saldo = ContragentStatementQueries::openingSaldo(connector, m_contragentId, documents, to);
    return ContragentStatementTable::build(documents, saldo);
}

QString ContragentReportViewController::getNameForTabView() const
{
    const QString name = m_run.table() || !view() ? m_builtName : view()->contragentName()->text();
    return titlePeriod().title(tr("Report By Counterparty '") + name + tr("' From: "));
}

void ContragentReportViewController::openDocument(const ReportRow &row)
{
    const DocType::Family family = ContragentStatementTable::familyOf(row);
    if (row.kind() == ReportRow::Kind::Item && family != DocType::Family::None)
        shell().openDocWithID(row.id(), family);
}

std::unique_ptr<PrintStatement> ContragentReportViewController::printout()
{
    auto layout = std::make_unique<PrintStatement>();
    layout->setTitle(tr("Report by Counterparty"));
    layout->setTarget(tr("Counterparty: ") + QLatin1Char('\'') + m_builtName + QStringLiteral("' "));
    layout->setColumns(ContragentStatementTable::columns());
    layout->setSaldoIdentifiers({QStringLiteral("startSaldo"), QStringLiteral("finishSaldo")});
    layout->setLetterhead(Letterhead::read(shell().connector()));
    layout->setPeriod(m_run.period());
    QList<const StatementRow *> rows;
    if (const ReportTable *table = m_run.table()) {
        for (const ReportRow *row : table->rows().rows())
            rows.append(row);
    }
    layout->setStatementRows(rows);
    return layout;
}

void ContragentReportViewController::print(QObject *sender)
{
    printout()->printOrRefuse(tr("Build the statement before printing it."), sender);
}
