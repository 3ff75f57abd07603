#include "DeleteBasisView.h"

#include <CatalogOutline.h>

#include <QHeaderView>

DeleteBasisView::DeleteBasisView(QWidget *parent) : ListCatalogPage(tr("Basis For Delete List"), parent)
{
    setColumns({RecordColumn::plain(QStringLiteral("name"), tr("Name"))}, {QStringLiteral("name")});
    outlineView()->header()->setStretchLastSection(true);
    addPlusButton(tr("Add New Basis For Delete"));
}
