#include "ProjectIndexes.h"

#include <Connector.h>

#include <QStringBuilder>

#include <iterator>

namespace {

struct Index
{
    const char *name;
    const char *table;
    const char *columns;
};

constexpr Index indexes[] = {
    {"product_doc_row_doc", "product_doc_row", "doc_id"},
    {"product_doc_row_product", "product_doc_row", "product_id"},
    {"product_doc_date", "product_doc", "date"},
    {"money_doc_date", "money_doc", "date"},
    {"property_doc_date", "property_doc", "date"},
    // Open debts of a counterparty: left_to_pay>0 is a range inside the counterparty.
    {"product_doc_contragent", "product_doc", "contragent_id, left_to_pay"},
    {"property_doc_contragent", "property_doc", "contragent_id, left_to_pay"},
    {"money_doc_contragent", "money_doc", "contragent_id"},
    // The payment calendar: the few documents still open among all.
    {"product_doc_open", "product_doc", "left_to_pay"},
    {"property_doc_open", "property_doc", "left_to_pay"},
    {"product_doc_stock_from", "product_doc", "stock_from_id"},
    {"product_doc_stock_to", "product_doc", "stock_to_id"},
    {"money_doc_account_from", "money_doc", "account_from_id"},
    {"money_doc_account_to", "money_doc", "account_to_id"},
    {"money_doc_employee", "money_doc", "employee_id"},
    {"money_doc_expend", "money_doc", "expend_id"},
    {"stock_row_stock_product", "stock_row", "stock_id, product_id"},
    {"stock_row_product", "stock_row", "product_id"},
    {"stock_history_date", "stock_history", "date, stock_id, product_id"},
    // A new catalog record's number is one above every number these columns hold (the mapping
    // lists' "namedBy"): each largest value is read from the end of an index.
    {"stock_history_stock", "stock_history", "stock_id"},
    {"stock_history_product", "stock_history", "product_id"},
    {"product_doc_manager", "product_doc", "manager_id"},
    {"money_doc_manager", "money_doc", "manager_id"},
    {"property_doc_manager", "property_doc", "manager_id"},
    {"property_doc_property", "property_doc", "property_id"},
    {"property_doc_delete_basis", "property_doc", "delete_basis_id"},
};

} // namespace

namespace ProjectIndexes {

QStringList statements()
{
    QStringList texts;
    texts.reserve(std::size(indexes));
    for (const Index &index : indexes)
        texts.append(QLatin1String("CREATE INDEX IF NOT EXISTS ") % QLatin1String(index.name) %
                     QLatin1String(" ON ") % QLatin1String(index.table) % QLatin1Char('(') %
                     QLatin1String(index.columns) % QLatin1Char(')'));
    return texts;
}

bool create(Connector &connector)
{
    bool all = true;
    for (const QString &text : statements())
        all = connector.execService(text) && all;
    return all;
}

} // namespace ProjectIndexes
