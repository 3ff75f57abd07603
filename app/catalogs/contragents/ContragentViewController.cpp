#include "ContragentViewController.h"

#include "ContragentEditor.h"
#include "ContragentGroupEditor.h"
#include "ContragentView.h"

#include <CatalogOutline.h>
#include <Connector.h>
#include <Constants.h>
#include <Contragent.h>
#include <ContragentGroup.h>
#include <LockedAmountField.h>
#include <Manager.h>
#include <NameOrder.h>
#include <NotificationCenter.h>
#include <Params.h>
#include <RecordTreeItemModel.h>
#include <TaggedPopUpButton.h>

#include <QPushButton>

namespace {

std::unique_ptr<Manager> copyOf(const Manager &manager)
{
    auto copy = std::make_unique<Manager>();
    copy->setId(manager.id());
    copy->setName(manager.name());
    copy->setFunctionID(manager.functionID());
    copy->setInnerBalance(manager.innerBalance());
    copy->setIsHidden(manager.isHidden());
    return copy;
}

// The new employee's name in ManagerChangedNotification after an insert: the notification's
// "name" detail, or the "name" of the object it carries.
QString announcedName(const Notification &notification)
{
    if (notification.userInfo.contains(QStringLiteral("name")))
        return notification.userInfo.value(QStringLiteral("name")).toString();
    return notification.object ? notification.object->property("name").toString() : QString();
}

} // namespace

ContragentViewController::ContragentViewController(ContragentView *view, QObject *parent)
    : CatalogController(parent), m_view(view), m_contragentEditor(new ContragentEditor(view)),
      m_groupEditor(new ContragentGroupEditor(view))
{
    if (m_view)
        m_view->setController(this);
    connect(m_contragentEditor, &CatalogEditor::okPressed, this,
            [this](QObject *record) { writeFromEditor(record, false); });
    connect(m_groupEditor, &CatalogEditor::okPressed, this,
            [this](QObject *record) { writeFromEditor(record, true); });
    connect(m_groupEditor, &CatalogEditor::cancelled, this, [this] { m_addingFromPopover = false; });
    connect(m_contragentEditor->addGroupButton(), &QPushButton::clicked, this,
            [this] { addContragentGroupFromPopover(m_contragentEditor->addGroupButton()); });
    connect(m_contragentEditor->addManagerButton(), &QPushButton::clicked, this,
            [this] { addManager(m_contragentEditor->addManagerButton()); });
    m_contragentEditor->addManagerButton()->setVisible(false);
    m_contragentEditor->managerWithId = [this](qint64 id) { return getManagerWithID(id).release(); };

    NotificationCenter &center = notificationCenter();
    m_subscriptions.push_back(center.observe(ManagerChangedNotification, [this](const Notification &note) {
        updateManagers(announcedName(note));
    }));
    m_subscriptions.push_back(center.observe(ManagerAddCancelledNotification,
                                             [this](const Notification &) { m_addNewManager = false; }));
    m_subscriptions.push_back(center.observe(ContragentBalanceChangedNotification,
                                             [this](const Notification &) { prepareContragents(); }));
    m_subscriptions.push_back(
        center.observe(DefaultsChangedNotification, [this](const Notification &) { updateDefaults(); }));
    updateDefaults();
}

ContragentViewController::~ContragentViewController()
{
    // The page may outlive the controller: it must not show the records that go with it.
    if (m_view)
        m_view->setContragents({});
}

ContragentView *ContragentViewController::view() const
{
    return m_view;
}

ContragentEditor *ContragentViewController::contragentEditor() const
{
    return m_contragentEditor;
}

ContragentGroupEditor *ContragentViewController::groupEditor() const
{
    return m_groupEditor;
}

void ContragentViewController::prepareContragents()
{
    if (m_view)
        m_expanded = m_view->outlineView()->expandedGroupIds(ContragentTree::isGroup);
    std::vector<std::unique_ptr<ContragentModel>> previous = m_tree.load(connector());
    prepareManagers();
    if (m_view) {
        m_view->setContragents(m_tree.roots());
        m_view->outlineView()->expandGroups(m_expanded, ContragentTree::isGroup);
    }
    // The views let go of the old records above; only now may they go.
    previous.clear();
    choicesChanged();
    updateDefaults();
}

void ContragentViewController::choicesChanged()
{
    m_choicesStale = true;
    if (m_contragentEditor->isOpen() || m_groupEditor->isOpen())
        fillChoicesIfStale();
}

void ContragentViewController::fillChoicesIfStale()
{
    if (!m_choicesStale)
        return;
    m_choicesStale = false;
    fillEditors();
}

void ContragentViewController::fillEditors()
{
    m_contragentEditor->setManagers(m_managerList);
    m_contragentEditor->setGroups(m_tree.groups());
    m_groupEditor->setGroups(m_tree.groups());
    m_contragentEditor->setContragents(m_tree.contragents());
}

void ContragentViewController::prepareManagers()
{
    m_managers = connector().freeSQL<Manager>();
    m_managerList.clear();
    for (const auto &manager : m_managers)
        m_managerList.append(manager.get());
    NameOrder::stableSortByName(m_managerList, [](Manager *manager) { return manager->name(); });
    choicesChanged();
}

std::unique_ptr<Manager> ContragentViewController::getManagerWithID(qint64 id) const
{
    for (const Manager *manager : m_managerList) {
        if (manager->id() == id)
            return copyOf(*manager);
    }
    return std::make_unique<Manager>();
}

QString ContragentViewController::getNameOfManagerWithID(qint64 id) const
{
    for (const Manager *manager : m_managerList) {
        if (manager->id() == id)
            return manager->name();
    }
    return {};
}

ContragentModel *ContragentViewController::getItemWithIdentifier(const QString &identifier) const
{
    return m_tree.itemWithIdentifier(identifier);
}

bool ContragentViewController::updateContragent(ContragentModel *node)
{
    if (!node)
        return false;
    return updateRecord(*node, ContragentChangedNotification, [this] { prepareContragents(); });
}

void ContragentViewController::addContragent(QWidget *anchor)
{
    fillChoicesIfStale();
    m_contragentEditor->balanceField()->setOpen();
    m_contragentEditor->openFor(std::make_unique<Contragent>(), tr("Add New Counterparty"), anchor);
}

void ContragentViewController::addContragentGroup(QWidget *anchor)
{
    fillChoicesIfStale();
    m_groupEditor->openFor(std::make_unique<ContragentGroup>(), tr("Add New Counterparties Group"), anchor);
}

void ContragentViewController::addContragentGroupFromPopover(QWidget *anchor)
{
    addContragentGroup(anchor);
    m_addingFromPopover = true;
}

void ContragentViewController::addManager(QWidget *anchor)
{
    if (!m_managerAdder)
        return;
    m_managerAdder(anchor);
    m_addNewManager = true;
}

void ContragentViewController::setManagerAdder(std::function<void(QWidget *)> adder)
{
    m_managerAdder = std::move(adder);
    m_contragentEditor->addManagerButton()->setVisible(static_cast<bool>(m_managerAdder));
}

void ContragentViewController::editContragent(ContragentModel *node, const QRect &rowRect)
{
    if (!node || !m_view)
        return;
    fillChoicesIfStale();
    QWidget *viewport = m_view->outlineView()->viewport();
    QList<qint64> disabled = node->getChildrenIDs();
    disabled.append(node->id());
    // The editor works on a fresh read of the stored record, never on the tree's own.
    if (qobject_cast<Contragent *>(node)) {
        std::unique_ptr<Contragent> stored = connector().get<Contragent>(node->id());
        if (!stored)
            return;
        m_contragentEditor->disableContragents(disabled);
        m_contragentEditor->balanceField()->setLocked();
        m_contragentEditor->openForRow(std::move(stored), tr("Edit Contragent"), viewport, rowRect);
        return;
    }
    std::unique_ptr<ContragentGroup> stored = connector().get<ContragentGroup>(node->id());
    if (!stored)
        return;
    m_groupEditor->disableGroups(disabled);
    m_groupEditor->openForRow(std::move(stored), tr("Edit Contragent Group"), viewport, rowRect);
}

void ContragentViewController::writeFromEditor(QObject *record, bool fromGroupEditor)
{
    if (!record)
        return;
    const bool inserted = record->property("id").toLongLong() == 0;
    Write write;
    if (!fromGroupEditor && !inserted && m_contragentEditor->balanceField()->isLocked()) {
        // Posting owns the balance: it goes back as stored now unless the user unlocked it.
        write.beforeWrite = [this](QObject &written) {
            auto &contragent = static_cast<Contragent &>(written);
            const std::unique_ptr<Contragent> stored = connector().get<Contragent>(contragent.id());
            if (!stored)
                return false;
            contragent.setInnerBalance(stored->innerBalance());
            return true;
        };
    }
    write.stored = [this](QObject &, bool) {
        prepareContragents();
        notificationCenter().post(ContragentChangedNotification);
    };
    write.reloadAfterRollback = [this] { prepareContragents(); };
    const bool stored = writeRecord(*record, write);
    const qint64 id = record->property("id").toLongLong();
    CatalogEditor *editor = fromGroupEditor ? static_cast<CatalogEditor *>(m_groupEditor.data())
                                            : static_cast<CatalogEditor *>(m_contragentEditor.data());
    editor->close();
    if (fromGroupEditor && m_addingFromPopover) {
        if (stored && inserted)
            m_contragentEditor->groupSelect()->selectTag(id);
        m_addingFromPopover = false;
    }
}

void ContragentViewController::updateManagers(const QString &newName)
{
    prepareManagers();
    for (ContragentModel *node : m_tree.contragents()) {
        auto *contragent = static_cast<Contragent *>(node);
        if (contragent->managerID() != 0)
            contragent->setManager(getManagerWithID(contragent->managerID()).release());
    }
    if (!newName.isEmpty() && m_addNewManager) {
        TaggedPopUpButton *select = m_contragentEditor->managerSelect();
        select->setCurrentIndex(select->findText(newName));
        m_addNewManager = false;
    }
}

void ContragentViewController::updateDefaults()
{
    if (const std::unique_ptr<Params> params = connector().get<Params>(1))
        m_contragentEditor->setMaxDeferment(params->maxDeferment());
}
