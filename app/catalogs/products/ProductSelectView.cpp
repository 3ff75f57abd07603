#include "ProductSelectView.h"

#include "ProductGroup.h"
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

bool ProductSelectView::pickRecord(QObject *)
{
    return true;
}

bool ProductSelectView::sendIDs()
{
    if (!m_sender)
        return false;
    m_sender->setProductTypeIDs(productTypeIDs());
    m_sender->setProductIDs(productIDs());
    m_sender->setStringPredicates();
    return true;
}
