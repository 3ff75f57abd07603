#include "AccountTypeView.h"

#include <CatalogOutline.h>

#include <QHeaderView>

AccountTypeView::AccountTypeView(QWidget *parent) : ListCatalogPage(tr("Account Types Catalog"), parent)
{
    setColumns({RecordColumn::plain(QStringLiteral("name"), tr("Name")),
                RecordColumn::plain(QStringLiteral("description"), tr("Description")),
                markColumn(QStringLiteral("hidden"), tr("Hidden"), "isHidden")},
               {QStringLiteral("name"), QStringLiteral("description"), QStringLiteral("hidden")});
    CatalogOutline *outline = outlineView();
    outline->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    outline->setColumnWidth(0, 240);
    outline->setColumnWidth(2, 70);
    addPlusButton(tr("Add Account Type"));
}
