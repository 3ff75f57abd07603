#pragma once

#include <ParentPopUpEditor.h>

// The spending type editor: name and the type above it ("-----" the top level).
class ExpendTypeEditor : public ParentPopUpEditor
{
    Q_OBJECT

public:
    explicit ExpendTypeEditor(QWidget *popoverParent);
};
