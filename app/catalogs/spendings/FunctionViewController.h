#pragma once

#include "FunctionEditor.h"
#include "FunctionView.h"

#include <CatalogController.h>
#include <Function.h>

#include <QPointer>
#include <QRect>

#include <memory>
#include <vector>

class QWidget;

// The job position catalog: loads the positions in name order, adds and edits them in its
// popover and posts FunctionChangedNotification (with the new name after an insert) or
// FunctionAddCanceledNotification on Cancel. The employee editor opens the same popover to add
// a position on the spot; it then owns one of its own, placed in its page (no view here).
class FunctionViewController : public CatalogController
{
    Q_OBJECT

public:
    // `popoverParent` defaults to the view.
    explicit FunctionViewController(FunctionView *view, QObject *parent = nullptr,
                                    QWidget *popoverParent = nullptr);
    ~FunctionViewController() override;

    FunctionView *view() const { return m_view; }
    FunctionEditor *editor() const { return m_editor; }
    const QList<Function *> &functions() const { return m_list; }

    void prepareFunctions();
    void sortFunctions(const QString &key, bool ascending);
    void addFunction(QWidget *anchor);
    void editFunction(Function *function, const QRect &rowRect);
    // Stores the hidden mark set in the table; posts FunctionChangedNotification with no name.
    bool updateFunction(Function *function);

private:
    void writeFunction(QObject *record);
    void postCancelNotification();

    QPointer<FunctionView> m_view;
    QPointer<FunctionEditor> m_editor;
    std::vector<std::unique_ptr<Function>> m_functions;
    QList<Function *> m_list;
};
