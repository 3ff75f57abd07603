#pragma once

#include "ProductDocument.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QString>
#include <Qt>

#include <memory>
#include <optional>
#include <vector>

class Connector;
class Measurement;
class MeasurementSet;
class Product;
class ProductGroup;
class ProductModel;
class StockRow;

// The data behind one product list: every group and product of the project (`all`), the tree
// they form by parent id (`products` is its top level), the groups and the units for the
// editors' pop-ups. The catalog page has one; each product document editor has its own, which
// also carries the document's stock and narrows the tree to what the document may use.
// Owns every record it read; a load replaces them all.
class ProductCatalog
{
    Q_DECLARE_TR_FUNCTIONS(ProductCatalog)

public:
    // What the document's kind does to the list's caption and add button.
    struct DocumentListLook
    {
        std::optional<QString> caption; // nothing: the caption stays as it is
        bool disableAddButton = false;
    };

    explicit ProductCatalog(Connector &connector);
    ~ProductCatalog();
    ProductCatalog(const ProductCatalog &) = delete;
    ProductCatalog &operator=(const ProductCatalog &) = delete;

    Connector &connector() const { return m_connector; }

    // Reads groups, products and units afresh and builds the tree, every level in name order.
    void prepareProducts();
    // Reads the units afresh (hidden ones too), in name order.
    void prepareMeasurements();
    // A document's list: attaches each product's stock on the document's warehouse (on all of
    // them, for a kind with none) and narrows the tree to the document's kind. Needs a document.
    DocumentListLook prepareStockAmount();
    // prepareProducts, and for a document's list its stock and filters again at once, so a
    // rebuilt list never shows what the document's kind forbids.
    std::optional<DocumentListLook> reload();

    ProductDocument *document() const { return m_document.data(); }
    // Not owned: the editor that shows the document keeps it.
    void setDocument(ProductDocument *document) { m_document = document; }

    const QList<ProductModel *> &all() const { return m_all; }
    // The top level of the tree, in display order; the page sorts and regroups it in place.
    QList<ProductModel *> &products() { return m_products; }
    const QList<ProductModel *> &products() const { return m_products; }
    const QList<ProductGroup *> &productGroups() const { return m_productGroups; }
    const QList<Measurement *> &measurements() const { return m_measurements; }

    // The first node of `all` with that drag identifier, shown or not; nullptr when none.
    ProductModel *getItemWithIdentifier(const QString &identifier) const;
    // A copy of the first unit with that id, for a product to own; a new empty unit when none.
    std::unique_ptr<Measurement> getMeasurementWithID(qint64 id) const;
    // Attaches the node under the first group of `all` with its parent id. Nothing when there
    // is no such group, or when the link would put a group inside its own subtree.
    void setChildToParentWithID(ProductModel *node);
    // Gives every product its unit and pack afresh from the units last read.
    void relinkMeasurements();

    // Regrouping by dragging. A drop names its node by drag identifier; `target` is the node
    // dropped on, nullptr for the top level. Refused: text that names no node (also on the
    // top level), a node onto itself or into its own subtree, a group onto a product.
    bool canMove(const QString &identifier, const ProductModel *target) const;
    // Moves the node: into `target` when it is a group (in name order), otherwise to the end
    // of the top level. Answers the moved node; nullptr when the move is refused.
    ProductModel *move(const QString &identifier, ProductModel *target);

    // Sorts every level by name in place, the top level and every group's children.
    void sortByName(Qt::SortOrder order);
    // The whole tree in display order, each group before its children, collapsed or not.
    QList<ProductModel *> flattened() const;

private:
    void clearTree();
    // `all` holds the groups first, `groupCount` of them.
    void buildTree(qsizetype groupCount);
    // The levels of one warehouse, or with none given, each product's on all of them.
    void attachStockRows(std::optional<qint64> stockID);
    std::vector<std::unique_ptr<StockRow>> heldEverywhere() const;

    Connector &m_connector;
    QPointer<ProductDocument> m_document;
    std::vector<std::unique_ptr<ProductModel>> m_records;
    std::vector<std::unique_ptr<Measurement>> m_measurementRecords;
    // Copies of the units for the products, which copy theirs from it when first asked.
    std::shared_ptr<const MeasurementSet> m_unitSet;
    QList<ProductModel *> m_all;
    QList<ProductModel *> m_products;
    QList<ProductGroup *> m_productGroups;
    QList<Measurement *> m_measurements;
};
