#pragma once

#include "ManagerEditor.h"
#include "ManagerView.h"

#include <Function.h>
#include <ListCatalogController.h>
#include <Manager.h>
#include <NestedAdd.h>
#include <Subscription.h>

#include <memory>
#include <vector>

class FunctionViewController;
class QWidget;
struct Notification;

// The employee catalog: loads employees and job positions into its page, adds and edits an
// employee in its popover (the balance behind a lock that posting owns) and posts
// ManagerChangedNotification (with the new name after an insert) or
// ManagerAddCancelledNotification. A job position added from the editor is chosen there; the
// employee being edited stays as it was.
class ManagerViewController : public ListCatalogController
{
    Q_OBJECT

public:
    explicit ManagerViewController(ManagerView *view, QObject *parent = nullptr);

    ManagerView *view() const { return static_cast<ManagerView *>(listPage()); }
    ManagerEditor *editor() const { return static_cast<ManagerEditor *>(listEditor()); }
    FunctionViewController *functionController() const { return m_functionController; }
    QList<Manager *> managers() const { return recordsAs<Manager>(); }
    const QList<Function *> &functions() const { return m_functionList; }
    bool isAddingFunction() const { return m_functionAdd.isWaiting(); }

    void prepareManagers() { load(); }
    void prepareFunctions();
    // A copy of the listed job position with that id, or a new empty one.
    std::unique_ptr<Function> getFunctionWithID(qint64 id) const;

    // Opens the editor for a new employee under the anchor (also for the counterparty and
    // warehouse editors' add buttons).
    void addManager(QWidget *anchor) { add(anchor); }
    // Opens the job position editor under the anchor; its new position is chosen here.
    void addFunction(QWidget *anchor);

protected:
    void linkRecords(const QList<QObject *> &records) override;
    void prepareEdited(QObject &record, bool isNew) override;
    bool prepareWrite(QObject &record, Write &write) override;
    QString markNotification() const override { return {}; }
    void editorCancelled() override;

private:
    void updateFunctions(const Notification &notification);

    FunctionViewController *m_functionController;
    std::vector<std::unique_ptr<Function>> m_functions;
    QList<Function *> m_functionList;
    NestedAdd m_functionAdd;
    std::vector<Subscription> m_subscriptions;
};
