#include "SalesReportRows.h"

#include "SalesFigures.h"
#include "TotalRowForPeriodSell.h"

#include <Connector.h>
#include <Contragent.h>
#include <ContragentGroup.h>
#include <Manager.h>
#include <ProductGroup.h>
#include <SqlInList.h>

#include <QSet>

namespace SalesReportRows {

namespace {

using Rows = std::vector<std::unique_ptr<PeriodSellReportRow>>;

// Every record of the class, or only those of the ids when there are any.
template <class Record>
std::vector<std::unique_ptr<Record>> load(Connector &connector, const QList<qint64> &ids)
{
    if (ids.isEmpty())
        return connector.freeSQLRowsOnly<Record>(std::nullopt);
    QVariantList params;
    const QString where = QStringLiteral("WHERE id") + SqlInList::bind(ids, params);
    return connector.freeSQLRowsOnly<Record>(where, params);
}

PeriodSellReportRow &append(Rows &rows, SalesRowKind kind, qint64 id, const QString &name)
{
    rows.push_back(std::make_unique<TotalRowForPeriodSell>(kind, id, name));
    return *rows.back();
}

// A counterparty's line: under its parent counterparty when it has one, else under `owner`.
void appendContragent(Rows &rows, const Contragent &contragent, SalesRowKind ownerKind, qint64 ownerId)
{
    PeriodSellReportRow &row = append(rows, SalesRowKind::Contragent, contragent.id(), contragent.name());
    if (contragent.parentContragentID() != 0)
        row.setParentLine(SalesRowKind::Contragent, contragent.parentContragentID());
    else
        row.setParentLine(ownerKind, ownerId);
}

// The product lines whose grouping key is one of `listed`, hung under (kind, key).
void appendSales(Rows &rows, Rows sales, SalesRowKind parentKind, const QSet<qint64> &listed)
{
    for (std::unique_ptr<PeriodSellReportRow> &sale : sales) {
        if (!listed.contains(sale->parentID()))
            continue;
        sale->setParentLine(parentKind, sale->parentID());
        rows.push_back(std::move(sale));
    }
}

void byProducts(Connector &connector, const SalesReportRequest &request, Rows &rows)
{
    for (const auto &group : load<ProductGroup>(connector, request.productTypeIDs))
        append(rows, SalesRowKind::ProductGroup, group->id(), group->name())
            .setParentLine(SalesRowKind::ProductGroup, group->parentID());
    for (std::unique_ptr<PeriodSellReportRow> &sale : SalesFigures::productRows(connector, request)) {
        sale->setParentLine(SalesRowKind::ProductGroup, sale->parentID());
        rows.push_back(std::move(sale));
    }
}

void byCustomers(Connector &connector, const SalesReportRequest &request, Rows &rows)
{
    for (const auto &group : load<ContragentGroup>(connector, request.contragentTypeIDs))
        append(rows, SalesRowKind::ContragentGroup, group->id(), group->name())
            .setParentLine(SalesRowKind::ContragentGroup, group->parentID());
    QSet<qint64> listed;
    for (const auto &contragent : load<Contragent>(connector, request.contragentIDs)) {
        appendContragent(rows, *contragent, SalesRowKind::ContragentGroup, contragent->parentID());
        listed.insert(contragent->id());
    }
    appendSales(rows, SalesFigures::productRows(connector, request), SalesRowKind::Contragent, listed);
}

void byManagers(Connector &connector, const SalesReportRequest &request, Rows &rows)
{
    const auto contragents = load<Contragent>(connector, {});
    QSet<qint64> listed;
    // One owner line (an employee, or "No manager" for id 0) with its counterparties below it.
    auto appendOwner = [&](SalesRowKind kind, qint64 id, const QString &name) {
        append(rows, kind, id, name);
        for (const auto &contragent : contragents) {
            if (contragent->managerID() != id)
                continue;
            if (request.managersGrouped) {
                listed.insert(id);
                continue;
            }
            appendContragent(rows, *contragent, kind, id);
            listed.insert(contragent->id());
        }
    };
    for (const auto &manager : load<Manager>(connector, request.selectedManagers))
        appendOwner(SalesRowKind::Manager, manager->id(), manager->name());
    // Not localised: the line's name is a fixed text of the report.
    appendOwner(SalesRowKind::NoManager, 0, QStringLiteral("No manager"));
    Rows sales = SalesFigures::productRows(connector, request);
    if (!request.managersGrouped) {
        appendSales(rows, std::move(sales), SalesRowKind::Contragent, listed);
        return;
    }
    for (std::unique_ptr<PeriodSellReportRow> &sale : sales) {
        if (!listed.contains(sale->parentID()))
            continue;
        sale->setParentLine(sale->parentID() == 0 ? SalesRowKind::NoManager : SalesRowKind::Manager,
                            sale->parentID());
        rows.push_back(std::move(sale));
    }
}

} // namespace

std::vector<std::unique_ptr<PeriodSellReportRow>> prepareReportData(Connector &connector,
                                                                    const SalesReportRequest &request)
{
    Rows rows;
    switch (request.layout) {
    case SalesReportRequest::ByProducts:
        byProducts(connector, request, rows);
        break;
    case SalesReportRequest::ByCustomers:
        byCustomers(connector, request, rows);
        break;
    case SalesReportRequest::ByManagers:
        byManagers(connector, request, rows);
        break;
    default:
        break;
    }
    return rows;
}

} // namespace SalesReportRows
