#include "ExpendTypeEditor.h"

#include <QLineEdit>

ExpendTypeEditor::ExpendTypeEditor(QWidget *popoverParent)
    : ParentPopUpEditor(popoverParent, tr("Type:"), QStringLiteral("-----"))
{
    nameField()->setObjectName(QStringLiteral("expendTypeName"));
}
