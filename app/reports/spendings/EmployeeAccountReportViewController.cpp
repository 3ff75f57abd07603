#include "EmployeeAccountReportViewController.h"

#include "EmployeeAccountReportView.h"

#include <Account.h>
#include <CatalogPopUps.h>
#include <Connector.h>
#include <Constants.h>
#include <Letterhead.h>
#include <Manager.h>
#include <NotificationCenter.h>
#include <PrintStatement.h>
#include <ReportTable.h>
#include <TaggedPopUpButton.h>

#include <QLabel>

namespace {
template <class Record>
QList<QObject *> visibleRecords(Connector &connector, std::vector<std::unique_ptr<Record>> &owned)
{
    owned = connector.freeSQL<Record>(QStringLiteral("WHERE is_hidden=?"), {0});
    QList<QObject *> records;
    for (const auto &record : owned)
        records.append(record.get());
    return records;
}
} // namespace

EmployeeAccountReportViewController::EmployeeAccountReportViewController(QObject *parent)
    : ModelViewController(parent)
{
    m_run.setBuild([this](const ReportPeriod &period, ReportRun &) { return build(period); });
    m_managerChanged = NotificationCenter::defaultCenter().observe(
        ManagerChangedNotification, [this](const Notification &) { changeManagers(); });
    m_accountChanged = NotificationCenter::defaultCenter().observe(
        AccountChangedNotification, [this](const Notification &) { changeManagers(); });
    // After the posting's transaction ends, once per event-loop turn, with the controls' choice;
    // a change of project clears the statement.
    m_run.setPeriodSource([this] { return view()->periodBar()->period(); });
    m_run.rebuildOn({MoneyDocChangedNotification});
}

EmployeeAccountReportViewController::~EmployeeAccountReportViewController() = default;

EmployeeAccountReportView *EmployeeAccountReportViewController::view() const
{
    return static_cast<EmployeeAccountReportView *>(mainView());
}

void EmployeeAccountReportViewController::instantiateMainView()
{
    auto *page = new EmployeeAccountReportView;
    setMainView(page);
    page->follow(m_run);
    page->periodBar()->setClock(&clock());
    page->periodBar()->setCurrentPeriodSource(
        [this] { return ReportPeriod::current(shell().connector(), clock()); });
    connect(page->periodBar(), &PeriodBar::applyRequested, this, [this] { prepareReport(); });
    connect(&m_run, &ReportRun::finished, this, [this] { retitleTab(getNameForTabView()); });
    page->setRowOpener([this](ReportRow &row) { openDocument(row); });
    page->setPrinter([this](QObject *sender) { print(sender); });
}

void EmployeeAccountReportViewController::prepareData()
{
    EmployeeAccountReportView *page = view();
    page->periodBar()->setPeriod(ReportPeriod::today(clock()));
    initSelect();
    page->setNameAndTip(getNameForTabView());
}

void EmployeeAccountReportViewController::clearSelf()
{
    m_run.clear();
}

void EmployeeAccountReportViewController::initSelect()
{
    EmployeeAccountReportView *page = view();
    Connector &connector = shell().connector();
    QList<QObject *> records;
    std::vector<std::unique_ptr<Manager>> employees;
    std::vector<std::unique_ptr<Account>> accounts;
    if (kind() == EmployeeAccountStatement::Kind::Employee) {
        page->selectLabel()->setText(tr("Employee"));
        records = visibleRecords(connector, employees);
    } else {
        page->selectLabel()->setText(tr("Account"));
        records = visibleRecords(connector, accounts);
    }
    CatalogPopUps::fillEntries(*page->select(), records);
    page->select()->selectTag(0);
}

void EmployeeAccountReportViewController::prepareReport()
{
    m_run.run(view()->periodBar()->period());
}

std::unique_ptr<ReportTable> EmployeeAccountReportViewController::build(const ReportPeriod &period)
{
    const qint64 id = view()->select()->selectedTag();
    if (period.isReversed() || id == 0)
        return nullptr;
    auto table = std::make_unique<ReportTable>(EmployeeAccountReportView::statementColumns());
    table->rows().setHidesZeroRows(false);
    for (auto &row : EmployeeAccountStatement::compute(shell().connector(), kind(), id, period))
        table->rows().append(std::move(row));
    table->rows().link();
    m_builtName = view()->select()->currentText();
    return table;
}

QString EmployeeAccountReportViewController::getNameForTabView() const
{
    const bool built = m_run.table() != nullptr;
    const ReportPeriod period = built ? m_run.period() : view()->periodBar()->period();
    const QString name = built ? m_builtName : view()->select()->currentText();
    const QString head = kind() == EmployeeAccountStatement::Kind::Employee ? tr("Report By Employee '")
                                                                            : tr("Report By Account '");
    return period.title(head + name + tr("' From: "));
}

void EmployeeAccountReportViewController::openDocument(const ReportRow &row)
{
    const auto *line = qobject_cast<const EmployeeAccountReportRow *>(&row);
    if (line && line->document())
        shell().openDocWithID(line->document()->id, DocType::Family::Money);
}

void EmployeeAccountReportViewController::changeManagers()
{
    const qint64 kept = view()->select()->selectedTag();
    initSelect();
    view()->select()->selectTag(kept);
}

void EmployeeAccountReportViewController::print(QObject *sender)
{
    const ReportTable *table = m_run.table();
    const bool employee = kind() == EmployeeAccountStatement::Kind::Employee;
    PrintStatement layout;
    layout.setTitle(employee ? tr("Report by Employee") : tr("Report by Account"));
    layout.setTarget((employee ? tr("Employee: ") : tr("Account: ")) + "'" + m_builtName + "' ");
    layout.setLetterhead(Letterhead::read(shell().connector()));
    layout.setPeriod(m_run.period());
    layout.setColumns(EmployeeAccountReportView::statementColumns());
    layout.setSaldoIdentifiers({QStringLiteral("startSaldo"), QStringLiteral("finishSaldo")});
    QList<const StatementRow *> rows;
    if (table) {
        for (const ReportRow *row : table->rows().rows())
            rows.append(row);
    }
    layout.setStatementRows(rows);
    layout.printOrRefuse(tr("Nothing to print"), sender);
}
