#include "ProductCatalog.h"

#include "Connector.h"
#include "DocumentProductRule.h"
#include "Measurement.h"
#include "NameOrder.h"
#include "Product.h"
#include "ProductDocument.h"
#include "ProductGroup.h"
#include "ProductListFilter.h"
#include "StockRow.h"

#include <unordered_map>

namespace {

template <class T> void sortByName(QList<T *> &list)
{
    NameOrder::stableSortByName(list, [](const T *record) { return record->name(); });
}

std::unique_ptr<Measurement> copyOf(const Measurement &unit)
{
    auto copy = std::make_unique<Measurement>();
    copy->setId(unit.id());
    copy->setName(unit.name());
    copy->setShorthand(unit.shorthand());
    copy->setIsHidden(unit.isHidden());
    return copy;
}

} // namespace

ProductCatalog::ProductCatalog(Connector &connector) : m_connector(connector) {}

ProductCatalog::~ProductCatalog() = default;

void ProductCatalog::clearTree()
{
    m_products.clear();
    m_productGroups.clear();
    m_all.clear();
    m_records.clear();
}

void ProductCatalog::prepareProducts()
{
    clearTree();
    for (auto &group : m_connector.freeSQL<ProductGroup>())
        m_records.push_back(std::move(group));
    for (auto &product : m_connector.freeSQL<Product>())
        m_records.push_back(std::move(product));
    for (const auto &record : m_records)
        m_all.append(record.get());
    prepareMeasurements();
    for (ProductModel *node : std::as_const(m_all)) {
        if (node->parentID() == 0)
            m_products.append(node);
        else
            setChildToParentWithID(node);
        if (auto *group = qobject_cast<ProductGroup *>(node))
            m_productGroups.append(group);
    }
    sortByName(m_products);
    sortByName(m_productGroups);
}

void ProductCatalog::prepareMeasurements()
{
    m_measurements.clear();
    m_measurementRecords = m_connector.freeSQL<Measurement>();
    for (const auto &unit : m_measurementRecords)
        m_measurements.append(unit.get());
    sortByName(m_measurements);
}

void ProductCatalog::setChildToParentWithID(ProductModel *node)
{
    for (ProductModel *candidate : std::as_const(m_all)) {
        auto *group = qobject_cast<ProductGroup *>(candidate);
        if (!group || group->id() != node->parentID())
            continue;
        // Stored parent ids may form a cycle: such a link is not made, and the node stays out
        // of the tree like any node whose group is missing.
        if (group == node || group->isChildOfObject(node))
            return;
        group->setChild(node);
        return;
    }
}

ProductModel *ProductCatalog::getItemWithIdentifier(const QString &identifier) const
{
    for (ProductModel *node : m_all) {
        if (node->getIdentifierForDragging() == identifier)
            return node;
    }
    return nullptr;
}

std::unique_ptr<Measurement> ProductCatalog::getMeasurementWithID(qint64 id) const
{
    for (const Measurement *unit : m_measurements) {
        if (unit->id() == id)
            return copyOf(*unit);
    }
    return std::make_unique<Measurement>();
}

void ProductCatalog::relinkMeasurements()
{
    for (ProductModel *node : std::as_const(m_all)) {
        auto *product = qobject_cast<Product *>(node);
        if (!product)
            continue;
        if (product->measurementID() != 0)
            product->setMeasurement(getMeasurementWithID(product->measurementID()).release());
        if (product->packID() != 0)
            product->setPack(getMeasurementWithID(product->packID()).release());
    }
}

void ProductCatalog::attachStockRows(qint64 stockID)
{
    // One read for the warehouse; a product takes its row only when exactly one row names it.
    std::unordered_map<qint64, std::unique_ptr<StockRow>> single;
    std::unordered_map<qint64, int> count;
    for (auto &row : m_connector.freeSQL<StockRow>(QStringLiteral("WHERE stock_id=?"), {stockID})) {
        const qint64 productID = row->productID();
        if (++count[productID] == 1)
            single[productID] = std::move(row);
    }
    for (ProductModel *node : std::as_const(m_all)) {
        auto *product = qobject_cast<Product *>(node);
        if (!product)
            continue;
        const auto found = count.find(product->id());
        if (found != count.end() && found->second == 1)
            product->setStockRow(single[product->id()].release());
    }
}

ProductCatalog::DocumentListLook ProductCatalog::prepareStockAmount()
{
    DocumentListLook look;
    if (!m_document)
        return look;
    const Stock *warehouse = m_document->stockFrom();
    attachStockRows(warehouse->id());
    const DocumentProductRule rule = DocumentProductRule::forKind(m_document->docType());
    if (rule.stockFilter())
        ProductListFilter::filterProductsOnStock(m_products);
    if (const std::optional<bool> intangible = rule.intangibleFilter())
        ProductListFilter::filterProducts(m_products, *intangible);
    look.caption = rule.captionText(warehouse->name());
    look.disableAddButton = rule.disablesAddButton();
    return look;
}

std::optional<ProductCatalog::DocumentListLook> ProductCatalog::reload()
{
    prepareProducts();
    if (!m_document)
        return std::nullopt;
    return prepareStockAmount();
}
