#pragma once

#include <ListCatalogPage.h>

// The employee page: name, job position, balance (red below 0, black at 0, blue above) and
// the hidden mark (stored when ticked), sorted by a header click, exported as a table.
class ManagerView : public ListCatalogPage
{
    Q_OBJECT

public:
    explicit ManagerView(QWidget *parent = nullptr);

    RecordListItemModel *treeModel() const { return listModel(); }
};
