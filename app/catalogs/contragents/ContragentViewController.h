#pragma once

#include "ContragentTree.h"

#include <CatalogController.h>
#include <EmployeeChoices.h>
#include <NestedAdd.h>
#include <Subscription.h>

#include <QPointer>
#include <QRect>

#include <functional>
#include <memory>
#include <vector>

class Contragent;
class ContragentEditor;
class ContragentGroupEditor;
class ContragentModel;
class ContragentView;
class Manager;
class QWidget;
struct Notification;

// The counterparty catalog's controller: loads groups, counterparties and employees into the
// page's tree and pop-ups, keeps expanded groups expanded over reloads, stores what the page
// changes in place and what its two editors (counterparty, group) give, and reloads when
// posting changes balances or employees change.
class ContragentViewController : public CatalogController
{
    Q_OBJECT

public:
    explicit ContragentViewController(ContragentView *view, QObject *parent = nullptr);
    ~ContragentViewController() override;

    ContragentView *view() const;
    const ContragentTree &tree() const { return m_tree; }
    const QList<Manager *> &managers() const { return m_employees.list(); }

    void prepareContragents();
    void prepareManagers();
    // A copy of the listed employee with that id, or a new empty one.
    std::unique_ptr<Manager> getManagerWithID(qint64 id) const;
    QString getNameOfManagerWithID(qint64 id) const;
    ContragentModel *getItemWithIdentifier(const QString &identifier) const;
    // Stores the `fields` the page changed on a node (hidden mark, regrouping) in their own
    // transaction and posts ContragentChangedNotification; a failure reloads the catalog from
    // storage.
    bool updateContragent(ContragentModel *node, const QStringList &fields);
    // Stores a regrouping by dragging the same way: the links of `node` alone, refused when
    // `target` (its new group or parent counterparty; nullptr: the top level) was deleted
    // elsewhere.
    bool storeMove(ContragentModel *node, const ContragentModel *target);

    // The editors: a new record under the anchor, or a stored one at its row.
    void addContragent(QWidget *anchor);
    void addContragentGroup(QWidget *anchor);
    void editContragent(ContragentModel *node, const QRect &rowRect);
    // A group or an employee added from inside the counterparty editor.
    void addContragentGroupFromPopover(QWidget *anchor);
    void addManager(QWidget *anchor);
    // Opens the employee editor for a new employee under the anchor (the employee catalog's).
    void setManagerAdder(std::function<void(QWidget *anchor)> adder);

    // Made on first use, with the page as parent.
    ContragentEditor *contragentEditor();
    ContragentGroupEditor *groupEditor();
    bool isAddingFromPopover() const;
    bool isAddingNewManager() const { return m_managerAdd.isWaiting(); }

private:
    void writeContragent(QObject *record);
    void writeGroup(QObject *record);
    Write catalogWrite();
    // The editors' pop-ups follow every load, but are filled only while an editor is open or
    // when one opens: a large catalog loads without building pop-ups nobody looks at.
    void choicesChanged();
    void fillChoicesIfStale();
    void updateManagers(const Notification &notification);
    void updateDefaults();
    void fillEditors();
    void makeEditors();

    QPointer<ContragentView> m_view;
    ContragentTree m_tree;
    EmployeeChoices m_employees;
    QList<qint64> m_expanded;
    QPointer<ContragentEditor> m_contragentEditor;
    QPointer<ContragentGroupEditor> m_groupEditor;
    bool m_choicesStale = true;
    NestedAdd m_managerAdd;
    std::vector<Subscription> m_subscriptions;
};
