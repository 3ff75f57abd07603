#pragma once

#include <ParentPopUpEditor.h>

// The counterparty group editor: name and parent group.
class ContragentGroupEditor : public ParentPopUpEditor
{
    Q_OBJECT

public:
    explicit ContragentGroupEditor(QWidget *popoverParent);

    TaggedPopUpButton *groupSelect() const { return parentSelect(); }
};
