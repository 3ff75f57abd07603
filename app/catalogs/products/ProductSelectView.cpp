#include "ProductSelectView.h"

#include "ProductCatalog.h"
#include "ProductGroup.h"
#include "ProductModel.h"
#include "ProductPickerOpener.h"

namespace {
CatalogPicker::Family productFamily()
{
    CatalogPicker::Family family;
    family.childrenOf = [](const QObject &record) {
        QList<QObject *> children;
        if (const auto *group = qobject_cast<const ProductGroup *>(&record)) {
            for (ProductModel *child : group->children())
                children.append(child);
        }
        return children;
    };
    family.isGroup = [](const QObject &record) {
        return qobject_cast<const ProductGroup *>(&record) != nullptr;
    };
    family.insertSelected = [](QObject &record, bool selected) {
        static_cast<ProductModel &>(record).insertSelected(selected);
    };
    return family;
}
} // namespace

ProductSelectView::ProductSelectView(QWidget *popoverParent)
    : CatalogPicker(productFamily(), {}, popoverParent)
{}

ProductSelectView::~ProductSelectView() = default;

void ProductSelectView::prepareProducts(Connector &connector)
{
    // The old records live until the picker shows the new ones.
    std::unique_ptr<ProductCatalog> previous = std::move(m_catalog);
    m_catalog = std::make_unique<ProductCatalog>(connector);
    m_catalog->prepareProducts();
    const QList<ProductModel *> &roots = m_catalog->products();
    const QList<ProductModel *> &all = m_catalog->all();
    setRecords(QList<QObject *>(roots.begin(), roots.end()), QList<QObject *>(all.begin(), all.end()));
    if (!productIDs().isEmpty() || !productTypeIDs().isEmpty())
        backUpdateSelections();
    reloadOutline();
}

bool ProductSelectView::pickRecord(QObject *)
{
    return true;
}

bool ProductSelectView::sendIDs()
{
    auto *opener = senderAs<ProductPickerOpener>();
    if (!opener)
        return false;
    opener->setProductTypeIDs(productTypeIDs());
    opener->setProductIDs(productIDs());
    opener->setStringPredicates();
    return true;
}
