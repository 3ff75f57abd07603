#pragma once

#include "ManagerEditor.h"
#include "ManagerView.h"

#include <CatalogController.h>
#include <Function.h>
#include <Manager.h>
#include <Subscription.h>

#include <QPointer>
#include <QRect>

#include <memory>
#include <vector>

class FunctionViewController;
class QWidget;

// The employee catalog: loads employees and job positions into its page, adds and edits an
// employee in its popover (the balance behind a lock that posting owns) and posts
// ManagerChangedNotification (with the new name after an insert) or
// ManagerAddCancelledNotification. A job position added from the editor is chosen there; the
// employee being edited stays as it was.
class ManagerViewController : public CatalogController
{
    Q_OBJECT

public:
    explicit ManagerViewController(ManagerView *view, QObject *parent = nullptr);
    ~ManagerViewController() override;

    ManagerView *view() const { return m_view; }
    ManagerEditor *editor() const { return m_editor; }
    FunctionViewController *functionController() const { return m_functionController; }
    const QList<Manager *> &managers() const { return m_managerList; }
    const QList<Function *> &functions() const { return m_functionList; }
    bool isAddingFunction() const { return m_addFunction; }

    void prepareManagers();
    void prepareFunctions();
    // A copy of the listed job position with that id, or a new empty one.
    std::unique_ptr<Function> getFunctionWithID(qint64 id) const;
    void sortManagers(const QString &key, bool ascending);

    // Opens the editor for a new employee under the anchor (also for the counterparty and
    // warehouse editors' add buttons).
    void addManager(QWidget *anchor);
    void editEmployee(Manager *manager, const QRect &rowRect);
    // Opens the job position editor under the anchor; its new position is chosen here.
    void addFunction(QWidget *anchor);
    // Stores an employee the page changed in place; a failure reloads from storage.
    bool updateManager(Manager *manager);

private:
    void writeManager(QObject *record);
    void updateFunctions(const QString &newName);

    QPointer<ManagerView> m_view;
    QPointer<ManagerEditor> m_editor;
    FunctionViewController *m_functionController;
    std::vector<std::unique_ptr<Manager>> m_managers;
    QList<Manager *> m_managerList;
    std::vector<std::unique_ptr<Function>> m_functions;
    QList<Function *> m_functionList;
    bool m_addFunction = false;
    std::vector<Subscription> m_subscriptions;
};
