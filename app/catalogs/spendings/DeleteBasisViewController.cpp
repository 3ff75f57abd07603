#include "DeleteBasisViewController.h"

#include "DeleteBasis.h"

DeleteBasisViewController::DeleteBasisViewController(DeleteBasisView *view, QObject *parent)
    : ListCatalogController(DeleteBasis::staticMetaObject, parent)
{
    setListPage(view);
    setEditor(new DeleteBasisEditor(view), tr("Add New Basis For Delete"), tr("Edit Basis For Delete"));
}
