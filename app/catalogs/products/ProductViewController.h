#pragma once

#include "CatalogController.h"
#include "NestedAdd.h"
#include "NotificationCenter.h"
#include "ProductCatalog.h"
#include "ProductEditor.h"
#include "ProductGroupEditor.h"
#include "ProductView.h"
#include "Subscription.h"

#include <QLabel>
#include <QPointer>

#include <vector>

class MeasurementViewController;
class Product;
class ProductGroup;
class ProductModel;

// The product catalog's controller: its tree (ProductCatalog), the product and group editors
// with their writes, and the single-record writes of the page's check boxes and drops. The
// catalog page has one; a product document editor makes its own, sets the document, the
// list's add button and caption, and the tree then shows only what the document may use,
// after every rebuild. Instances keep in step through the product notifications.
class ProductViewController : public CatalogController
{
    Q_OBJECT

public:
    explicit ProductViewController(QObject *parent = nullptr);
    ~ProductViewController() override;

    ProductView *view() const { return m_view; }
    // The page whose outline shows the tree; the editors' popovers belong to it.
    void setView(ProductView *view);
    ProductCatalog &catalog() { return m_catalog; }

    ProductDocument *document() const { return m_catalog.document(); }
    void setDocument(ProductDocument *document) { m_catalog.setDocument(document); }
    void setAddProductButton(QWidget *button) { m_addProductButton = button; }
    void setStockNameLabelForProducts(QLabel *label) { m_stockNameLabel = label; }

    // Made on first use, with the view as parent; nullptr without a view.
    ProductEditor *productEditor();
    ProductGroupEditor *productGroupEditor();
    // The unit editor used for units added from inside the product editor.
    MeasurementViewController *measurementController() const { return m_units; }
    bool addingFromPopover() const { return m_groupEditor && m_groupEditor->isNested(); }
    bool addNewMeasurement() const { return m_unitAdd.isWaiting(); }

    // Reads the tree afresh (a document's list narrowed again at once), keeps open groups open
    // and refills the editors' pop-ups.
    void prepareProducts();
    // A document's list: its stock on the document's warehouse, narrowed to its kind.
    void prepareStockAmount();
    void prepareMeasurements();

    void addProduct(QWidget *sender);
    void addProductGroup(QWidget *sender);
    // From inside the product editor: the new group is then chosen there.
    void addProductGroupFromPopover(QWidget *sender);
    // From inside the product editor: the new unit is then chosen in the pop-up beside the
    // button (`sender`'s object name "newMeasurement": the unit, otherwise the pack).
    void addMeasurement(QWidget *sender);
    // Opens the editor of a node of the tree, under its row.
    void editProduct(ProductModel *node, const QRect &rowRect);

    // Stores the `fields` the page changed in place on a node; a refused write reads the tree
    // again.
    bool updateProduct(Product &product, const QStringList &fields);
    bool updateProductGroup(ProductGroup &group, const QStringList &fields);
    // Regrouping by dragging: moves the node and stores it alone. True when stored.
    bool moveNode(const QString &identifier, ProductModel *target);

    ProductModel *getItemWithIdentifier(const QString &identifier) const
    {
        return m_catalog.getItemWithIdentifier(identifier);
    }

private:
    void showTree(const QList<qint64> &expanded);
    void applyLook(const ProductCatalog::DocumentListLook &look);
    void fillPopUps();
    void writeProduct(QObject *record);
    void writeProductGroup(QObject *record);
    bool updateNode(ProductModel &node, const QStringList &fields, const Parent &parent = {});
    // Refuses in words to mark a product intangible while it has stock or stock documents.
    Refusal intangibleRefusal();
    Write productWrite();
    void postChanged();
    void updateMeasurements(const Notification &notification);
    void updateSelf(QObject *writer);

    ProductCatalog m_catalog;
    QPointer<ProductView> m_view;
    QPointer<QWidget> m_addProductButton;
    QPointer<QLabel> m_stockNameLabel;
    QPointer<ProductEditor> m_productEditor;
    QPointer<ProductGroupEditor> m_groupEditor;
    MeasurementViewController *m_units;
    NestedAdd m_unitAdd;
    QString m_senderIdentifier;
    std::vector<Subscription> m_subscriptions;
};
