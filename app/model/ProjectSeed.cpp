#include "ProjectSeed.h"

#include "KeptProductCost.h"
#include "ProjectIndexes.h"

#include "Account.h"
#include "AccountType.h"
#include "Constants.h"
#include "Contragent.h"
#include "ContragentGroup.h"
#include "Currency.h"
#include "CurrencyStruct.h"
#include "DeleteBasis.h"
#include "DocumentNumber.h"
#include "Expend.h"
#include "ExpendType.h"
#include "Function.h"
#include "Manager.h"
#include "Measurement.h"
#include "Menu.h"
#include "Params.h"
#include "Product.h"
#include "ProductGroup.h"
#include "Property.h"
#include "Stock.h"
#include "StockHistory.h"
#include "StockRow.h"

#include "Bundle.h"
#include "Connector.h"
#include "KeyValue.h"
#include "PropertyList.h"
#include "StoreTransaction.h"

#include <QCoreApplication>

namespace ProjectSeed {

namespace {

// Inserts `record` as a new row; true when every statement succeeded.
bool insertNew(Connector &connector, QObject &record)
{
    return connector.insert(record) == 1;
}

bool insertParams(Connector &connector)
{
    Params params;
    params.setVersion(applicationVersion);
    return insertNew(connector, params);
}

bool insertCurrencies(Connector &connector)
{
    bool inserted = true;
    for (const CurrencyStruct &currency : CurrencyStruct::all()) {
        Currency row;
        row.setCode(currency.rawValue());
        inserted = insertNew(connector, row) && inserted;
    }
    return inserted;
}

bool insertOutline(Connector &connector, const QList<OutlineItem> &items)
{
    bool inserted = true;
    for (const OutlineItem &item : items) {
        Menu row;
        row.setName(item.name);
        row.setParentID(item.parentID);
        inserted = insertNew(connector, row) && inserted;
    }
    return inserted;
}

bool insertCounters(Connector &connector, qsizetype count)
{
    bool inserted = true;
    for (qsizetype kind = 1; kind <= count; ++kind) {
        DocumentNumber counter;
        counter.setDocTypeID(kind);
        inserted = insertNew(connector, counter) && inserted;
    }
    return inserted;
}

bool insertDeleteBasis(Connector &connector)
{
    DeleteBasis basis;
    basis.setName(QCoreApplication::translate("ProjectSeed", "Selling"));
    return insertNew(connector, basis);
}

} // namespace

QList<const QMetaObject *> tableClasses(const DocumentRecordClasses &documents)
{
    const QList<const QMetaObject *> ordered = {
        &Params::staticMetaObject,         &Currency::staticMetaObject,   &Menu::staticMetaObject,
        &Measurement::staticMetaObject,    &Function::staticMetaObject,   &AccountType::staticMetaObject,
        &ExpendType::staticMetaObject,     &Expend::staticMetaObject,     &Manager::staticMetaObject,
        &Stock::staticMetaObject,          &Account::staticMetaObject,    &Product::staticMetaObject,
        &ProductGroup::staticMetaObject,   &Contragent::staticMetaObject, &ContragentGroup::staticMetaObject,
        documents.productDocument,         documents.moneyDocument,       documents.productDocumentRow,
        &DocumentNumber::staticMetaObject, &StockRow::staticMetaObject,   &DeleteBasis::staticMetaObject,
        documents.propertyDocument,        &Property::staticMetaObject,   &StockHistory::staticMetaObject,
    };
    QList<const QMetaObject *> present;
    for (const QMetaObject *recordClass : ordered) {
        if (recordClass)
            present.append(recordClass);
    }
    return present;
}

QStringList tableNames(Connector &connector, const DocumentRecordClasses &documents)
{
    QStringList names;
    for (const QMetaObject *recordClass : tableClasses(documents)) {
        if (const auto mapping = connector.mappingList(KeyValue::plainClassName(*recordClass)))
            names.append(mapping->table);
    }
    return names;
}

QList<OutlineItem> outlineItems()
{
    const QString path = Bundle::pathForResource(QStringLiteral("MainMenu"), QStringLiteral("plist"));
    QList<OutlineItem> items;
    if (path.isEmpty())
        return items;
    const QVariantList entries = PropertyList::readFile(path).toMap().value(QStringLiteral("items")).toList();
    for (const QVariant &entry : entries) {
        const QVariantMap map = entry.toMap();
        items.append({map.value(QStringLiteral("name")).toString(),
                      map.value(QStringLiteral("parentID")).toLongLong()});
    }
    return items;
}

namespace {

bool seedTablesAndRows(Connector &connector, const DocumentRecordClasses &documents)
{
    const QList<OutlineItem> outline = outlineItems();
    if (outline.isEmpty())
        return false;
    bool complete = true;
    for (const QMetaObject *recordClass : tableClasses(documents)) {
        if (!connector.createTableForObject(*recordClass))
            return false;
        if (recordClass == &Params::staticMetaObject)
            complete = insertParams(connector) && complete;
        else if (recordClass == &Currency::staticMetaObject)
            complete = insertCurrencies(connector) && complete;
        else if (recordClass == &Menu::staticMetaObject)
            complete = insertOutline(connector, outline) && complete;
    }
    complete = insertCounters(connector, outline.size()) && complete;
    complete = insertDeleteBasis(connector) && complete;
    // Indexes only speed things up (and are made again on every opening); a table left out
    // simply gets none.
    ProjectIndexes::create(connector);
    // Made again on every opening too.
    connector.execService(KeptProductCost::statement());
    return complete;
}

} // namespace

bool seedNewProject(Connector &connector, const DocumentRecordClasses &documents)
{
    StoreTransaction transaction(connector);
    return transaction.isOpen() && seedTablesAndRows(connector, documents) && transaction.commit();
}

} // namespace ProjectSeed
