#pragma once

#include "CatalogPicker.h"

#include <memory>

class Connector;
class ProductCatalog;

// The product picker of the reports: groups and products with check boxes; ticking a group
// ticks everything below it. OK hands the ticked groups and products to the opener (a ProductPickerOpener),
// which rebuilds its captions; without an opener OK does nothing and the picker stays open.
class ProductSelectView : public CatalogPicker
{
    Q_OBJECT

public:
    explicit ProductSelectView(QWidget *popoverParent);
    ~ProductSelectView() override;

    // Reads every group and product (hidden ones too) into the picker's tree; the ticks follow
    // the id lists when there are any, else every record is ticked.
    void prepareProducts(Connector &connector);

    // The ticked ids (groups at any depth, products), in the order of `all`.
    const QList<qint64> &productTypeIDs() const { return groupIDs(); }
    const QList<qint64> &productIDs() const { return memberIDs(); }

protected:
    bool pickRecord(QObject *record) override;
    bool sendIDs() override;

private:
    std::unique_ptr<ProductCatalog> m_catalog;
};
