#include "ContragentGroupEditor.h"

ContragentGroupEditor::ContragentGroupEditor(QWidget *popoverParent)
    : ParentPopUpEditor(popoverParent, tr("Group:"))
{}
