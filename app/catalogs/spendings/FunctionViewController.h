#pragma once

#include "FunctionEditor.h"
#include "FunctionView.h"

#include <Function.h>
#include <ListCatalogController.h>

class QWidget;

// The job position catalog: loads the positions in name order, adds and edits them in its
// popover and posts FunctionChangedNotification (with the new name after an insert) or
// FunctionAddCanceledNotification on Cancel. The employee editor opens the same popover to add
// a position on the spot; it then owns one of its own, placed in its page (no view here).
class FunctionViewController : public ListCatalogController
{
    Q_OBJECT

public:
    // `popoverParent` defaults to the view.
    explicit FunctionViewController(FunctionView *view, QObject *parent = nullptr,
                                    QWidget *popoverParent = nullptr);

    FunctionEditor *editor() const { return static_cast<FunctionEditor *>(listEditor()); }
    QList<Function *> functions() const { return recordsAs<Function>(); }

    void prepareFunctions() { load(); }
    void addFunction(QWidget *anchor) { add(anchor); }

protected:
    std::unique_ptr<QObject> newRecord() const override;
    void editorCancelled() override;
};
