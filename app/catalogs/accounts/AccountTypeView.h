#pragma once

#include <ListCatalogPage.h>

// The account type page: name, description and the hidden mark (stored where it is ticked),
// sorting by name or description, export.
class AccountTypeView : public ListCatalogPage
{
    Q_OBJECT

public:
    explicit AccountTypeView(QWidget *parent = nullptr);

    RecordListItemModel *treeModel() const { return listModel(); }
};
