#include "ContragentsReportViewController.h"

#include "ContragentPeriodQueries.h"
#include "ContragentsReportTable.h"
#include "ContragentsReportView.h"

#include <Connector.h>
#include <Contragent.h>
#include <ContragentGroup.h>
#include <Letterhead.h>
#include <NameOrder.h>
#include <PrintReport.h>
#include <ReportTable.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>

namespace {

template <class Record>
QList<const Record *> chosen(const std::vector<std::unique_ptr<Record>> &records, const QList<qint64> &ids,
                             bool all)
{
    const QSet<qint64> wanted(ids.cbegin(), ids.cend());
    QList<const Record *> list;
    for (const auto &record : records) {
        if (all || wanted.contains(record->id()))
            list.append(record.get());
    }
    NameOrder::stableSortByName(list, [](const Record *record) { return record->name(); });
    return list;
}

PrintTableRow::Style printStyle(const ReportRow &row)
{
    switch (row.kind()) {
    case ReportRow::Kind::Title:
        return PrintTableRow::Style::Title;
    case ReportRow::Kind::Item:
        return row.children().isEmpty() ? PrintTableRow::Style::Item : PrintTableRow::Style::Group;
    default:
        return PrintTableRow::Style::Group;
    }
}

// Printed amounts keep their 0.00; a saldo below zero is red; the period lines' names stand right.
PrintTableRow printRow(const QList<ReportColumn> &columns, const ReportRow &row)
{
    PrintTableRow printed;
    printed.style = printStyle(row);
    for (const ReportColumn &column : columns) {
        PrintTableCell cell;
        const QVariant value = row.valueForIdentifier(column.identifier);
        cell.text = ReportColumn::formatted(value, column.format);
        cell.color = column.foreground(row);
        if (column.wrap && row.isTitleRow())
            cell.alignment = Qt::AlignRight;
        printed.cells.append(cell);
    }
    return printed;
}

} // namespace

ContragentsReportViewController::ContragentsReportViewController(QObject *parent)
    : ContragentReportBase(parent)
{}

ContragentsReportView *ContragentsReportViewController::view() const
{
    return qobject_cast<ContragentsReportView *>(mainView());
}

void ContragentsReportViewController::instantiateMainView()
{
    auto *page = new ContragentsReportView;
    attachPage(page, page->selectButton(), true);
    page->setRowFilter([page](const ReportRow &row) {
        return !page->groupCheck()->isChecked() || row.kind() != ReportRow::Kind::Item ||
               !row.children().isEmpty();
    });
    page->setRowOpener([this](ReportRow &row) { openContragentReport(row); });
    connect(page->groupCheck(), &QCheckBox::toggled, this, [this] { groupClicked(); });
    connect(page->clearButton(), &QPushButton::clicked, this, [this] { clearContragentIDs(); });
}

void ContragentsReportViewController::prepareData()
{
    if (!view())
        return;
    view()->periodBar()->setCurrentPeriod();
    prepareContragents();
    view()->selectedContragents()->setText(tr("All Counterparties"));
    view()->setNameAndTip(getNameForTabView());
}

void ContragentsReportViewController::contragentIDsSent()
{
    if (view())
        view()->selectedContragents()->setText(captionText());
}

QString ContragentsReportViewController::captionText() const
{
    return m_contragentIDs.isEmpty() ? tr("All Counterparties") : tr("Selected Counterparties");
}

void ContragentsReportViewController::clearContragentIDs()
{
    m_contragentIDs.clear();
    m_contragentTypeIDs.clear();
    if (contragentSelectView())
        contragentSelectView()->clearContragentIDs();
    contragentIDsSent();
}

void ContragentsReportViewController::groupClicked()
{
    if (view())
        view()->showTable(m_run.table());
}

std::unique_ptr<ReportTable> ContragentsReportViewController::readTable(const ReportPeriod &period)
{
    m_building = {m_contragentIDs, m_contragentTypeIDs, captionText()};
    Connector &connector = shell().connector();
    const auto groups = connector.freeSQLRowsOnly<ContragentGroup>(std::nullopt);
    const auto contragents = connector.freeSQLRowsOnly<Contragent>(std::nullopt);
    const bool all = m_contragentIDs.isEmpty();
    const qint64 from = period.firstSecond();
    const qint64 to = period.endSecond();
    ContragentsReportTable::Input input;
    input.groups = chosen(groups, m_contragentTypeIDs, all);
    input.contragents = chosen(contragents, m_contragentIDs, all);
    QList<qint64> shown;
    shown.reserve(input.contragents.size());
    for (const Contragent *contragent : std::as_const(input.contragents))
        shown.append(contragent->id());
    ContragentPeriodQueries::Figures figures = ContragentPeriodQueries::figures(connector, from, to, shown);
    input.turnover = std::move(figures.turnover);
    input.balancesBefore = std::move(figures.balancesBefore);
    return ContragentsReportTable::build(input);
}

QString ContragentsReportViewController::getNameForTabView() const
{
    const bool all = m_run.table() ? m_built.contragentIDs.isEmpty() : m_contragentIDs.isEmpty();
    return titlePeriod().title(
        (all ? tr("Report by All Counterparties.") : tr("Report by Selected Counterparties.")) +
        tr(" From: "));
}

void ContragentsReportViewController::openContragentReport(const ReportRow &row)
{
    if (row.kind() != ReportRow::Kind::Item || row.table() != ContragentsReportTable::contragentTable())
        return;
    const std::unique_ptr<Contragent> contragent = shell().connector().get<Contragent>(row.id());
    if (contragent)
        shell().addContragentReportWithContragent(contragent.get(), m_run.period().from(),
                                                  m_run.period().to());
}

std::unique_ptr<PrintReport> ContragentsReportViewController::printout()
{
    auto layout = std::make_unique<PrintReport>();
    layout->setTitle(tr("Report by Counterparties"));
    layout->setTarget(tr("Counterparties: ") + QLatin1Char('\'') + m_built.caption + QStringLiteral("' "));
    layout->setLetterhead(Letterhead::read(shell().connector()));
    layout->setPeriod(m_run.period());
    // Names from x 3; figures, and the period lines' names, end 3 points left of their column's edge.
    layout->table().options().textInset = 2;
    layout->table().options().rightInset = 3;
    QList<PrintTableRow> rows;
    if (const ReportTable *table = m_run.table(); table && view()) {
        layout->setColumns(PrintReport::printColumns(*table));
        for (const ReportRow *row : view()->shownRows())
            rows.append(printRow(table->columns(), *row));
    }
    layout->setRows(rows);
    return layout;
}

void ContragentsReportViewController::print(QObject *sender)
{
    printout()->printOrRefuse(tr("Build the report before printing it."), sender);
}
