#include "ManagerViewController.h"

#include <Connector.h>
#include <Constants.h>
#include <FunctionViewController.h>
#include <LockedAmountField.h>
#include <NameOrder.h>
#include <NotificationCenter.h>
#include <RecordCopy.h>
#include <TaggedPopUpButton.h>

#include <QPushButton>

ManagerViewController::ManagerViewController(ManagerView *view, QObject *parent)
    : ListCatalogController(Manager::staticMetaObject, parent),
      m_functionController(new FunctionViewController(nullptr, this, view)),
      m_functionAdd(notificationCenter(), FunctionAddCanceledNotification)
{
    setListPage(view);
    auto *editor = new ManagerEditor(view);
    setEditor(editor, tr("Add New Emplyee"), tr("Edit Employee"));
    setChangeNotification(ManagerChangedNotification, {QStringLiteral("name")});
    setSortText(QStringLiteral("function"),
                [](const QObject &manager) { return static_cast<const Manager &>(manager).functionName(); });
    setSortLess(QStringLiteral("balance"), [](const QObject &a, const QObject &b) {
        return static_cast<const Manager &>(a).innerBalance() <
               static_cast<const Manager &>(b).innerBalance();
    });
    editor->functionWithId = [this](qint64 id) { return getFunctionWithID(id).release(); };
    connect(editor->addFunctionButton(), &QPushButton::clicked, this,
            [this, editor] { addFunction(editor->addFunctionButton()); });
    m_functionAdd.setAdder([this](QWidget *anchor) { m_functionController->addFunction(anchor); });
    m_functionAdd.setButton(editor->addFunctionButton());
    NotificationCenter &center = notificationCenter();
    m_subscriptions.push_back(center.observe(FunctionChangedNotification,
                                             [this](const Notification &note) { updateFunctions(note); }));
    m_subscriptions.push_back(
        center.observe(ManagerBalanceChangedNotification, [this](const Notification &) { load(); }));
}

void ManagerViewController::linkRecords(const QList<QObject *> &records)
{
    prepareFunctions();
    for (QObject *record : records) {
        auto *manager = static_cast<Manager *>(record);
        manager->setFunction(getFunctionWithID(manager->functionID()).release());
    }
}

void ManagerViewController::prepareFunctions()
{
    std::vector<std::unique_ptr<Function>> read = connector().freeSQL<Function>();
    QList<Function *> list;
    for (const auto &function : read)
        list.append(function.get());
    NameOrder::stableSortByName(list, [](Function *function) { return function->name(); });
    editor()->setFunctions(list);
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

void ManagerViewController::prepareEdited(QObject &record, bool isNew)
{
    if (isNew) {
        editor()->balanceField()->setOpen();
        return;
    }
    auto &manager = static_cast<Manager &>(record);
    manager.setFunction(getFunctionWithID(manager.functionID()).release());
    editor()->balanceField()->setLocked();
}

bool ManagerViewController::prepareWrite(QObject &, Write &write)
{
    if (editor()->balanceField()->isLocked())
        write.postingOwned = "innerBalance";
    return true;
}

void ManagerViewController::editorCancelled()
{
    notificationCenter().post(ManagerAddCancelledNotification, this);
}

void ManagerViewController::addFunction(QWidget *anchor)
{
    m_functionAdd.open(anchor);
}

void ManagerViewController::updateFunctions(const Notification &notification)
{
    prepareFunctions();
    for (Manager *manager : managers()) {
        if (manager->functionID() != 0)
            manager->setFunction(getFunctionWithID(manager->functionID()).release());
    }
    if (listPage())
        listPage()->reorderRecords(records());
    m_functionAdd.chooseAnnounced(notification, *editor()->functionSelect());
}
