#pragma once

#include <ListCatalogPage.h>

class DeleteBasisViewController;

// The page of the bases for write-off: one column of names, sorted by name either way by a
// header click; a double click edits a basis, the add button adds one. It exports nothing.
class DeleteBasisView : public ListCatalogPage
{
    Q_OBJECT

public:
    explicit DeleteBasisView(QWidget *parent = nullptr);

    RecordListItemModel *treeModel() const { return listModel(); }

    bool canExportToExcel() const override { return false; }
    void exportToExcel() override {}
};
