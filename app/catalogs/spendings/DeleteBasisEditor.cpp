#include "DeleteBasisEditor.h"

#include <QLineEdit>

DeleteBasisEditor::DeleteBasisEditor(QWidget *popoverParent) : CatalogEditor(popoverParent)
{
    nameField()->setObjectName(QStringLiteral("name"));
}
