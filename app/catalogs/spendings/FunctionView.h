#pragma once

#include <ListCatalogPage.h>

// The job position page: name, salary and the hidden mark (stored when ticked), sorted by a
// header click (salary by amount, any other column by name), exported as a table.
class FunctionView : public ListCatalogPage
{
    Q_OBJECT

public:
    explicit FunctionView(QWidget *parent = nullptr);

    RecordListItemModel *treeModel() const { return listModel(); }
};
