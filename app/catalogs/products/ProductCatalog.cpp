#include "ProductCatalog.h"

#include "CatalogTree.h"
#include "Connector.h"
#include "DocumentProductRule.h"
#include "Measurement.h"
#include "MeasurementSet.h"
#include "NameOrder.h"
#include "Product.h"
#include "ProductDocument.h"
#include "ProductGroup.h"
#include "ProductListFilter.h"
#include "RecordCopy.h"
#include "StockRow.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <unordered_map>

namespace {

template <class T> void sortRecordsByName(QList<T *> &list)
{
    NameOrder::stableSortByName(list, [](const T *record) { return record->name(); });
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
    const auto groupCount = static_cast<qsizetype>(m_records.size());
    // Units come from the catalog's own read of them, copied when a product is first asked.
    for (auto &product : m_connector.freeSQLRowsOnly<Product>(std::nullopt))
        m_records.push_back(std::move(product));
    for (const auto &record : m_records)
        m_all.append(record.get());
    prepareMeasurements();
    for (qsizetype i = groupCount; i < m_all.size(); ++i)
        static_cast<Product *>(m_all.at(i))->takeUnitsFrom(m_unitSet);
    buildTree(groupCount);
}

void ProductCatalog::buildTree(qsizetype groupCount)
{
    // The groups lead `all`: no cast of every node to tell them apart.
    const QList<ProductModel *> groups = m_all.first(groupCount);
    QHash<qint64, qsizetype> groupAt;
    groupAt.reserve(groupCount);
    for (qsizetype i = 0; i < groupCount; ++i) {
        if (!groupAt.contains(groups.at(i)->id()))
            groupAt.insert(groups.at(i)->id(), i);
        m_productGroups.append(static_cast<ProductGroup *>(groups.at(i)));
    }
    sortRecordsByName(m_productGroups);
    // Each level is sorted on its own: a few short sorts instead of one of every node. Groups
    // are linked in name order, which decides the link left out of a cycle; products close none.
    std::vector<QList<ProductModel *>> levels(static_cast<size_t>(groupCount) + 1);
    auto place = [&](ProductModel *node) {
        qsizetype level = groupCount; // the top level
        if (node->parentID() != 0) {
            const auto found = groupAt.constFind(node->parentID());
            if (found == groupAt.cend())
                return;
            ProductModel *group = groups.at(*found);
            if (group == node || group->isChildOfObject(node))
                return;
            level = *found;
        }
        node->setParentNode(level == groupCount ? nullptr : groups.at(level));
        levels[static_cast<size_t>(level)].append(node);
    };
    for (ProductGroup *group : std::as_const(m_productGroups))
        place(group);
    for (qsizetype i = groupCount; i < m_all.size(); ++i)
        place(m_all.at(i));
    for (QList<ProductModel *> &level : levels)
        sortRecordsByName(level);
    for (qsizetype i = 0; i < groupCount; ++i) {
        if (!levels[static_cast<size_t>(i)].isEmpty())
            static_cast<ProductGroup *>(groups.at(i))->setChildren(levels[static_cast<size_t>(i)]);
    }
    m_products = std::move(levels.back());
}

void ProductCatalog::prepareMeasurements()
{
    m_measurements.clear();
    m_measurementRecords = m_connector.freeSQL<Measurement>();
    m_unitSet = MeasurementSet::copiedFrom(m_measurementRecords);
    for (const auto &unit : m_measurementRecords)
        m_measurements.append(unit.get());
    sortRecordsByName(m_measurements);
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
            return RecordCopy::copyOf(*unit);
    }
    return std::make_unique<Measurement>();
}

void ProductCatalog::relinkMeasurements()
{
    for (ProductModel *node : std::as_const(m_all)) {
        if (auto *product = qobject_cast<Product *>(node))
            product->takeUnitsFrom(m_unitSet);
    }
}

void ProductCatalog::attachStockRows(std::optional<qint64> stockID)
{
    // One read for the warehouse; a product takes its row only when exactly one row names it.
    std::unordered_map<qint64, std::unique_ptr<StockRow>> single;
    std::unordered_map<qint64, int> count;
    for (auto &row : stockID ? m_connector.freeSQL<StockRow>(QStringLiteral("WHERE stock_id=?"), {*stockID})
                             : heldEverywhere()) {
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

// One level per product: the sums of its levels on every warehouse.
std::vector<std::unique_ptr<StockRow>> ProductCatalog::heldEverywhere() const
{
    std::vector<std::unique_ptr<StockRow>> levels;
    m_connector.selectRows(
        QStringLiteral(
            "SELECT product_id, SUM(amount), SUM(amount_reserved) FROM stock_row GROUP BY product_id"),
        {}, [&levels](const SqlRow &row) {
            auto level = std::make_unique<StockRow>();
            level->setProductID(row.integer(0));
            level->setAmount(row.real(1));
            level->setAmountReserved(row.real(2));
            levels.push_back(std::move(level));
        });
    return levels;
}

ProductCatalog::DocumentListLook ProductCatalog::prepareStockAmount()
{
    DocumentListLook look;
    if (!m_document)
        return look;
    const Stock *warehouse = m_document->stockFrom();
    const DocumentProductRule rule = DocumentProductRule::forKind(m_document->docType());
    attachStockRows(rule.showsAllWarehouses() ? std::nullopt : std::optional(warehouse->id()));
    if (rule.stockFilter())
        ProductListFilter::filterProductsOnStock(m_products);
    if (const std::optional<bool> intangible = rule.intangibleFilter())
        ProductListFilter::filterProducts(m_products, *intangible);
    look.caption = rule.captionText(m_document->stockFromTitle());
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

bool ProductCatalog::canMove(const QString &identifier, const ProductModel *target) const
{
    return CatalogTree::canMove(getItemWithIdentifier(identifier), target, [](const ProductModel &node) {
        return qobject_cast<const ProductGroup *>(&node) != nullptr;
    });
}

ProductModel *ProductCatalog::move(const QString &identifier, ProductModel *target)
{
    if (!canMove(identifier, target))
        return nullptr;
    ProductModel *dragged = getItemWithIdentifier(identifier);
    if (auto *from = qobject_cast<ProductGroup *>(dragged->parentNode()))
        from->removeChild(dragged);
    else
        m_products.removeOne(dragged);
    // A product is no group to drop into: dropped on one, the node goes to the top level.
    if (auto *into = qobject_cast<ProductGroup *>(target)) {
        into->setChild(dragged);
    } else {
        dragged->setParentID(0);
        if (!m_products.contains(dragged))
            m_products.append(dragged);
    }
    return dragged;
}

namespace {
void sortLevel(QList<ProductModel *> &nodes, Qt::SortOrder order, QSet<const ProductModel *> &seen)
{
    sortRecordsByName(nodes);
    if (order == Qt::DescendingOrder)
        std::reverse(nodes.begin(), nodes.end());
    for (ProductModel *node : std::as_const(nodes)) {
        auto *group = qobject_cast<ProductGroup *>(node);
        if (!group || seen.contains(group))
            continue;
        seen.insert(group);
        QList<ProductModel *> children = group->children();
        sortLevel(children, order, seen);
        group->setChildren(children);
    }
}

void flattenInto(const QList<ProductModel *> &nodes, QList<ProductModel *> &into,
                 QSet<const ProductModel *> &seen)
{
    for (ProductModel *node : nodes) {
        if (seen.contains(node))
            continue;
        seen.insert(node);
        into.append(node);
        if (auto *group = qobject_cast<ProductGroup *>(node))
            flattenInto(group->children(), into, seen);
    }
}
} // namespace

void ProductCatalog::sortByName(Qt::SortOrder order)
{
    QSet<const ProductModel *> seen;
    sortLevel(m_products, order, seen);
}

QList<ProductModel *> ProductCatalog::flattened() const
{
    QList<ProductModel *> nodes;
    QSet<const ProductModel *> seen;
    flattenInto(m_products, nodes, seen);
    return nodes;
}
