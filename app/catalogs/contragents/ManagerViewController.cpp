#include "ManagerViewController.h"

#include "ManagerEditor.h"
#include "ManagerView.h"

#include <CatalogOutline.h>
#include <Connector.h>
#include <Constants.h>
#include <FunctionViewController.h>
#include <LockedAmountField.h>
#include <NameOrder.h>
#include <NotificationCenter.h>
#include <RecordCopy.h>
#include <TaggedPopUpButton.h>

#include <QPushButton>

#include <algorithm>

ManagerViewController::ManagerViewController(ManagerView *view, QObject *parent)
    : CatalogController(parent), m_view(view), m_editor(new ManagerEditor(view)),
      m_functionController(new FunctionViewController(nullptr, this, view))
{
    if (m_view)
        m_view->setController(this);
    m_editor->functionWithId = [this](qint64 id) { return getFunctionWithID(id).release(); };
    connect(m_editor, &CatalogEditor::okPressed, this, &ManagerViewController::writeManager);
    connect(m_editor, &CatalogEditor::cancelled, this,
            [this] { notificationCenter().post(ManagerAddCancelledNotification, this); });
    connect(m_editor->addFunctionButton(), &QPushButton::clicked, this,
            [this] { addFunction(m_editor->addFunctionButton()); });
    NotificationCenter &center = notificationCenter();
    m_subscriptions.push_back(center.observe(FunctionChangedNotification, [this](const Notification &note) {
        updateFunctions(note.userInfo.value(QStringLiteral("name")).toString());
    }));
    m_subscriptions.push_back(center.observe(FunctionAddCanceledNotification,
                                             [this](const Notification &) { m_addFunction = false; }));
    m_subscriptions.push_back(center.observe(ManagerBalanceChangedNotification,
                                             [this](const Notification &) { prepareManagers(); }));
}

ManagerViewController::~ManagerViewController()
{
    // The page may outlive the controller: it must not show the records that go with it.
    m_managerList.clear();
    if (m_view)
        m_view->reloadData();
}

void ManagerViewController::prepareManagers()
{
    std::vector<std::unique_ptr<Manager>> previous = std::move(m_managers);
    m_managers = connector().freeSQL<Manager>();
    m_managerList.clear();
    for (const auto &manager : m_managers)
        m_managerList.append(manager.get());
    prepareFunctions();
    for (Manager *manager : std::as_const(m_managerList))
        manager->setFunction(getFunctionWithID(manager->functionID()).release());
    sortManagers(QStringLiteral("name"), true);
    if (m_view)
        m_view->reloadData();
}

void ManagerViewController::prepareFunctions()
{
    std::vector<std::unique_ptr<Function>> read = connector().freeSQL<Function>();
    QList<Function *> list;
    for (const auto &function : read)
        list.append(function.get());
    NameOrder::stableSortByName(list, [](Function *function) { return function->name(); });
    m_editor->setFunctions(list);
    m_functionList = list;
    m_functions = std::move(read);
}

std::unique_ptr<Function> ManagerViewController::getFunctionWithID(qint64 id) const
{
    for (const Function *function : m_functionList) {
        if (id != 0 && function->id() == id)
            return RecordCopy::copyOf(*function);
    }
    // No position shows blank, not the placeholder name a new position starts with.
    auto none = std::make_unique<Function>();
    none->setName(QString());
    return none;
}

void ManagerViewController::sortManagers(const QString &key, bool ascending)
{
    if (key == QLatin1String("balance"))
        std::stable_sort(m_managerList.begin(), m_managerList.end(),
                         [](Manager *a, Manager *b) { return a->innerBalance() < b->innerBalance(); });
    else if (key == QLatin1String("function"))
        NameOrder::stableSortByName(m_managerList, [](Manager *manager) { return manager->functionName(); });
    else
        NameOrder::stableSortByName(m_managerList, [](Manager *manager) { return manager->name(); });
    if (!ascending)
        std::reverse(m_managerList.begin(), m_managerList.end());
}

void ManagerViewController::addManager(QWidget *anchor)
{
    m_editor->balanceField()->setOpen();
    m_editor->openFor(std::make_unique<Manager>(), tr("Add New Emplyee"), anchor);
}

void ManagerViewController::editEmployee(Manager *manager, const QRect &rowRect)
{
    if (!manager || !m_view)
        return;
    // The editor works on a fresh read of the stored employee, never on the page's own.
    std::unique_ptr<Manager> stored = connector().get<Manager>(manager->id());
    if (!stored)
        return;
    stored->setFunction(getFunctionWithID(stored->functionID()).release());
    m_editor->balanceField()->setLocked();
    m_editor->openForRow(std::move(stored), tr("Edit Employee"), m_view->outlineView()->viewport(), rowRect);
}

void ManagerViewController::addFunction(QWidget *anchor)
{
    m_functionController->addFunction(anchor);
    m_addFunction = true;
}

bool ManagerViewController::updateManager(Manager *manager)
{
    return manager && updateRecord(*manager, QString(), [this] { prepareManagers(); });
}

void ManagerViewController::writeManager(QObject *record)
{
    if (!record)
        return;
    const bool inserted = record->property("id").toLongLong() == 0;
    Write write;
    if (!inserted && m_editor->balanceField()->isLocked()) {
        // Posting owns the balance: it goes back as stored now unless the user unlocked it.
        write.beforeWrite = [this](QObject &written) {
            auto &manager = static_cast<Manager &>(written);
            const std::unique_ptr<Manager> stored = connector().get<Manager>(manager.id());
            if (!stored)
                return false;
            manager.setInnerBalance(stored->innerBalance());
            return true;
        };
    }
    write.stored = [this](QObject &written, bool isInsert) {
        prepareManagers();
        QVariantMap details;
        if (isInsert)
            details.insert(QStringLiteral("name"), written.property("name"));
        notificationCenter().post(ManagerChangedNotification, nullptr, details);
    };
    write.reloadAfterRollback = [this] { prepareManagers(); };
    writeRecord(*record, write);
    m_editor->close();
}

void ManagerViewController::updateFunctions(const QString &newName)
{
    prepareFunctions();
    for (Manager *manager : std::as_const(m_managerList)) {
        if (manager->functionID() != 0)
            manager->setFunction(getFunctionWithID(manager->functionID()).release());
    }
    if (m_view)
        m_view->refreshRows();
    if (!newName.isEmpty() && m_addFunction) {
        TaggedPopUpButton *select = m_editor->functionSelect();
        select->setCurrentIndex(select->findText(newName));
        m_addFunction = false;
    }
}
