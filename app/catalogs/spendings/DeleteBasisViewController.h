#pragma once

#include "DeleteBasisEditor.h"
#include "DeleteBasisView.h"

#include <ListCatalogController.h>

class QWidget;

// The catalog of bases for write-off: loads them in name order, adds and renames them in its
// popover. Its writes post nothing: the fixed-asset editor reads the bases when it opens.
class DeleteBasisViewController : public ListCatalogController
{
    Q_OBJECT

public:
    explicit DeleteBasisViewController(DeleteBasisView *view, QObject *parent = nullptr);

    DeleteBasisEditor *editor() const { return static_cast<DeleteBasisEditor *>(listEditor()); }

    void prepareBasises() { load(); }
    void addBasis(QWidget *anchor) { add(anchor); }
};
