#pragma once

#include <CatalogEditor.h>

// The write-off basis editor: the name alone.
class DeleteBasisEditor : public CatalogEditor
{
    Q_OBJECT

public:
    explicit DeleteBasisEditor(QWidget *popoverParent);
};
