#include "ProductViewController.h"

#include "CatalogOutline.h"
#include "Connector.h"
#include "Constants.h"
#include "IntangibleMark.h"
#include "LockedAmountField.h"
#include "Measurement.h"
#include "MeasurementViewController.h"
#include "NotificationCenter.h"
#include "Params.h"
#include "Product.h"
#include "ProductGroup.h"
#include "ProductView.h"
#include "RecordTreeItemModel.h"
#include "TaggedPopUpButton.h"

#include <QTextStream>

namespace {
bool isGroup(const QObject &record)
{
    return qobject_cast<const ProductGroup *>(&record) != nullptr;
}

QList<QObject *> objects(const QList<ProductModel *> &nodes)
{
    return QList<QObject *>(nodes.begin(), nodes.end());
}

const QString intangibleField = QStringLiteral("isIntangible");
} // namespace

ProductViewController::ProductViewController(QObject *parent)
    : CatalogController(parent), m_catalog(connector()), m_units(new MeasurementViewController(this)),
      m_unitAdd(notificationCenter(), MeasurementsAddCanceledNotification)
{
    m_unitAdd.setAdder([this](QWidget *anchor) { m_units->addMeasurement(anchor); });
    NotificationCenter &center = notificationCenter();
    m_subscriptions.push_back(center.observe(MeasurementsChangedNotification,
                                             [this](const Notification &note) { updateMeasurements(note); }));
    m_subscriptions.push_back(center.observe(ProductChangedNotificationForSelf,
                                             [this](const Notification &note) { updateSelf(note.object); }));
    m_subscriptions.push_back(center.observe(ProductAmountChangedNotification, [this](const Notification &) {
        if (document())
            prepareProducts();
    }));
    m_subscriptions.push_back(center.observe(ProductBaseCostChangedNotification,
                                             [this](const Notification &) { prepareProducts(); }));
}

ProductViewController::~ProductViewController() = default;

void ProductViewController::setView(ProductView *view)
{
    m_view = view;
    m_units->setPopoverParent(view);
}

ProductEditor *ProductViewController::productEditor()
{
    // A page that is only looked at never pays for its editors' widgets.
    if (m_productEditor || !m_view)
        return m_productEditor;
    m_productEditor = new ProductEditor(m_view);
    connect(m_productEditor, &CatalogEditor::okPressed, this, &ProductViewController::writeProduct);
    connect(m_productEditor, &ProductEditor::addGroupClicked, this,
            &ProductViewController::addProductGroupFromPopover);
    connect(m_productEditor, &ProductEditor::addMeasurementClicked, this,
            &ProductViewController::addMeasurement);
    m_productEditor->setGroups(m_catalog.productGroups());
    m_productEditor->setMeasurements(m_catalog.measurements());
    return m_productEditor;
}

ProductGroupEditor *ProductViewController::productGroupEditor()
{
    if (m_groupEditor || !m_view)
        return m_groupEditor;
    m_groupEditor = new ProductGroupEditor(m_view);
    connect(m_groupEditor, &CatalogEditor::okPressed, this, &ProductViewController::writeProductGroup);
    m_groupEditor->setParents(m_catalog.productGroups());
    return m_groupEditor;
}

void ProductViewController::prepareProducts()
{
    QList<qint64> expanded;
    if (m_view) {
        expanded = m_view->outlineView()->expandedGroupIds(isGroup);
        // The outline lets go of the old nodes before the catalog deletes them.
        m_view->model()->setRoots({});
    }
    const std::optional<ProductCatalog::DocumentListLook> look = m_catalog.reload();
    showTree(expanded);
    if (look)
        applyLook(*look);
    fillPopUps();
}

void ProductViewController::prepareStockAmount()
{
    const ProductCatalog::DocumentListLook look = m_catalog.prepareStockAmount();
    if (m_view)
        m_view->model()->refresh(objects(m_catalog.products()));
    applyLook(look);
}

void ProductViewController::showTree(const QList<qint64> &expanded)
{
    if (!m_view)
        return;
    m_view->model()->setRoots(objects(m_catalog.products()));
    m_view->outlineView()->expandGroups(expanded, isGroup);
}

void ProductViewController::applyLook(const ProductCatalog::DocumentListLook &look)
{
    if (look.caption && m_stockNameLabel)
        m_stockNameLabel->setText(*look.caption);
    if (look.disableAddButton && m_addProductButton)
        m_addProductButton->setEnabled(false);
}

void ProductViewController::fillPopUps()
{
    if (m_productEditor)
        m_productEditor->setGroups(m_catalog.productGroups());
    if (m_groupEditor)
        m_groupEditor->setParents(m_catalog.productGroups());
    if (m_productEditor)
        m_productEditor->setMeasurements(m_catalog.measurements());
}

void ProductViewController::prepareMeasurements()
{
    m_catalog.prepareMeasurements();
    m_catalog.relinkMeasurements();
    if (m_productEditor)
        m_productEditor->setMeasurements(m_catalog.measurements());
    if (m_view)
        m_view->outlineView()->viewport()->update();
}

void ProductViewController::addProduct(QWidget *sender)
{
    auto product = std::make_unique<Product>();
    // The project's tax rates are a new product's defaults.
    if (std::unique_ptr<Params> params = connector().get<Params>(1)) {
        if (params->useGST())
            product->setGstRate(params->gstRate());
        if (params->useVAT())
            product->setVatRate(params->vatRate());
    }
    productEditor()->openFor(std::move(product), tr("Add New Product"), sender);
}

void ProductViewController::addProductGroup(QWidget *sender)
{
    productGroupEditor()->openFor(std::make_unique<ProductGroup>(), tr("Add New Product Group"), sender);
}

void ProductViewController::addProductGroupFromPopover(QWidget *sender)
{
    productGroupEditor()->openNested(std::make_unique<ProductGroup>(), tr("Add New Product Group"), sender,
                                     productEditor()->groupSelect());
}

void ProductViewController::addMeasurement(QWidget *sender)
{
    m_senderIdentifier = sender ? sender->objectName() : QString();
    m_unitAdd.open(sender);
}

void ProductViewController::editProduct(ProductModel *node, const QRect &rowRect)
{
    if (!node || !m_view)
        return;
    QWidget *viewport = m_view->outlineView()->viewport();
    if (auto *group = qobject_cast<ProductGroup *>(node)) {
        productGroupEditor()->openStored(connector(), *group, group->getChildrenIDs() << group->id(),
                                         tr("Edit Product Group"), viewport, rowRect);
        return;
    }
    if (std::unique_ptr<Product> stored = connector().get<Product>(node->id()))
        productEditor()->openForRow(std::move(stored), tr("Edit Product"), viewport, rowRect);
}

void ProductViewController::postChanged()
{
    notificationCenter().post(ProductChangedNotificationForSelf, this);
    notificationCenter().post(ProductChangedNotification, this);
}

CatalogController::Write ProductViewController::productWrite()
{
    return Write::reloading([this] { prepareProducts(); }, [this] { postChanged(); });
}

void ProductViewController::writeProduct(QObject *record)
{
    auto &product = static_cast<Product &>(*record);
    product.setMeasurement(m_catalog.getMeasurementWithID(product.measurementID()).release());
    product.setPack(m_catalog.getMeasurementWithID(product.packID()).release());
    Write write = productWrite();
    write.refusal = intangibleRefusal();
    if (m_productEditor->baseCostField()->isLocked())
        write.postingOwned = "innerBaseCost";
    writeFromEditor(*m_productEditor, write);
}

void ProductViewController::writeProductGroup(QObject *)
{
    writeFromEditor(*m_groupEditor, productWrite());
}

CatalogController::Refusal ProductViewController::intangibleRefusal()
{
    return [this](const QObject &record, const QObject *stored) {
        const auto *product = qobject_cast<const Product *>(&record);
        return product ? IntangibleMark::refusal(connector(), *product, qobject_cast<const Product *>(stored))
                       : QString();
    };
}

bool ProductViewController::updateNode(ProductModel &node, const QStringList &fields, const Parent &parent)
{
    Write write;
    write.fields = fields;
    write.parent = parent;
    // Only a write of the mark is judged: a page's copy of it may be older than what is stored.
    if (fields.contains(intangibleField))
        write.refusal = intangibleRefusal();
    write.stored = [this](QObject &, bool) { postChanged(); };
    write.reloadAfterRollback = [this] { prepareProducts(); };
    return node.id() != 0 && writeRecord(node, write);
}

bool ProductViewController::updateProduct(Product &product, const QStringList &fields)
{
    return updateNode(product, fields);
}

bool ProductViewController::updateProductGroup(ProductGroup &group, const QStringList &fields)
{
    return updateNode(group, fields);
}

bool ProductViewController::moveNode(const QString &identifier, ProductModel *target)
{
    ProductModel *moved = m_catalog.move(identifier, target);
    if (!moved)
        return false;
    if (m_view)
        m_view->model()->refresh(objects(m_catalog.products()));
    // A product dropped on a product goes to the top level: only a group is a parent to check.
    const Parent parent{qobject_cast<ProductGroup *>(target),
                        tr("The product group has been deleted in another window or program.")};
    if (updateNode(*moved, {QStringLiteral("parentID")}, parent))
        return true;
    // Not stored: the tree has been read again, so the node shows where storage keeps it.
    QTextStream(stdout) << "Can't update data" << Qt::endl;
    return false;
}

void ProductViewController::updateMeasurements(const Notification &notification)
{
    prepareMeasurements();
    if (!m_productEditor)
        return;
    m_unitAdd.chooseAnnounced(notification, m_senderIdentifier == QLatin1String("newMeasurement")
                                                ? *m_productEditor->measurementSelect()
                                                : *m_productEditor->packSelect());
}

void ProductViewController::updateSelf(QObject *writer)
{
    if (writer == this) {
        // The writer rebuilt its tree already; a document's list narrows what it changed.
        if (document())
            prepareStockAmount();
        return;
    }
    if (qobject_cast<ProductViewController *>(writer))
        prepareProducts();
}
