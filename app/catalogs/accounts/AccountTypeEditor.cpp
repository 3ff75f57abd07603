#include "AccountTypeEditor.h"

#include <QLineEdit>

AccountTypeEditor::AccountTypeEditor(QWidget *popoverParent)
    : CatalogEditor(popoverParent), m_description(addTextField(tr("Description:"), "descriptionString"))
{
    nameField()->setObjectName(QStringLiteral("accountTypeName"));
}
