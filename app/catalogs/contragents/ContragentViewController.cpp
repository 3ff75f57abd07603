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
#include <NotificationCenter.h>
#include <Params.h>
#include <RecordTreeItemModel.h>
#include <TaggedPopUpButton.h>

#include <QPushButton>

ContragentViewController::ContragentViewController(ContragentView *view, QObject *parent)
    : CatalogController(parent), m_view(view),
      m_managerAdd(notificationCenter(), ManagerAddCancelledNotification)
{
    if (m_view)
        m_view->setController(this);
    NotificationCenter &center = notificationCenter();
    m_subscriptions.push_back(center.observe(ManagerChangedNotification,
                                             [this](const Notification &note) { updateManagers(note); }));
    m_subscriptions.push_back(center.observe(ContragentBalanceChangedNotification,
                                             [this](const Notification &) { prepareContragents(); }));
    m_subscriptions.push_back(
        center.observe(DefaultsChangedNotification, [this](const Notification &) { updateDefaults(); }));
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

ContragentEditor *ContragentViewController::contragentEditor()
{
    makeEditors();
    return m_contragentEditor;
}

ContragentGroupEditor *ContragentViewController::groupEditor()
{
    makeEditors();
    return m_groupEditor;
}

// A page that is only looked at never pays for its editors' widgets; both are made together,
// as their choices are filled together.
void ContragentViewController::makeEditors()
{
    if (m_contragentEditor)
        return;
    m_contragentEditor = new ContragentEditor(m_view);
    m_groupEditor = new ContragentGroupEditor(m_view);
    connect(m_contragentEditor, &CatalogEditor::okPressed, this, &ContragentViewController::writeContragent);
    connect(m_groupEditor, &CatalogEditor::okPressed, this, &ContragentViewController::writeGroup);
    connect(m_contragentEditor->addGroupButton(), &QPushButton::clicked, this,
            [this] { addContragentGroupFromPopover(m_contragentEditor->addGroupButton()); });
    connect(m_contragentEditor->addManagerButton(), &QPushButton::clicked, this,
            [this] { addManager(m_contragentEditor->addManagerButton()); });
    m_managerAdd.setButton(m_contragentEditor->addManagerButton());
    m_contragentEditor->managerWithId = [this](qint64 id) { return getManagerWithID(id).release(); };
    m_choicesStale = true;
    updateDefaults();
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
    if (m_contragentEditor)
        updateDefaults();
}

void ContragentViewController::choicesChanged()
{
    m_choicesStale = true;
    if (m_contragentEditor && (m_contragentEditor->isOpen() || m_groupEditor->isOpen()))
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
    if (!m_contragentEditor)
        return;
    m_contragentEditor->setManagers(m_employees.list());
    m_contragentEditor->setGroups(m_tree.groups());
    m_groupEditor->setParents(m_tree.groups());
    m_contragentEditor->setContragents(m_tree.contragents());
}

void ContragentViewController::prepareManagers()
{
    m_employees.read(connector());
    choicesChanged();
}

std::unique_ptr<Manager> ContragentViewController::getManagerWithID(qint64 id) const
{
    return m_employees.copyOf(id);
}

QString ContragentViewController::getNameOfManagerWithID(qint64 id) const
{
    return m_employees.nameOf(id);
}

ContragentModel *ContragentViewController::getItemWithIdentifier(const QString &identifier) const
{
    return m_tree.itemWithIdentifier(identifier);
}

bool ContragentViewController::updateContragent(ContragentModel *node, const QStringList &fields)
{
    if (!node)
        return false;
    return updateRecord(*node, fields, ContragentChangedNotification, [this] { prepareContragents(); });
}

bool ContragentViewController::storeMove(ContragentModel *node, const ContragentModel *target)
{
    if (!node)
        return false;
    const Parent parent{target, target && ContragentTree::isGroup(*target)
                                    ? tr("The group has been deleted in another window or program.")
                                    : tr("The counterparty has been deleted in another window or program.")};
    return updateRecord(
        *node, ContragentTree::linkFields(*node), ContragentChangedNotification,
        [this] { prepareContragents(); }, parent);
}

void ContragentViewController::addContragent(QWidget *anchor)
{
    ContragentEditor *editor = contragentEditor();
    fillChoicesIfStale();
    editor->balanceField()->setOpen();
    editor->openFor(std::make_unique<Contragent>(), tr("Add New Counterparty"), anchor);
}

void ContragentViewController::addContragentGroup(QWidget *anchor)
{
    ContragentGroupEditor *editor = groupEditor();
    fillChoicesIfStale();
    editor->openFor(std::make_unique<ContragentGroup>(), tr("Add New Counterparties Group"), anchor);
}

void ContragentViewController::addContragentGroupFromPopover(QWidget *anchor)
{
    ContragentGroupEditor *editor = groupEditor();
    fillChoicesIfStale();
    editor->openNested(std::make_unique<ContragentGroup>(), tr("Add New Counterparties Group"), anchor,
                       contragentEditor()->groupSelect());
}

bool ContragentViewController::isAddingFromPopover() const
{
    return m_groupEditor && m_groupEditor->isNested();
}

void ContragentViewController::addManager(QWidget *anchor)
{
    m_managerAdd.open(anchor);
}

void ContragentViewController::setManagerAdder(std::function<void(QWidget *)> adder)
{
    m_managerAdd.setAdder(std::move(adder));
}

void ContragentViewController::editContragent(ContragentModel *node, const QRect &rowRect)
{
    if (!node || !m_view)
        return;
    makeEditors();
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
    m_groupEditor->openStored(connector(), *node, disabled, tr("Edit Contragent Group"), viewport, rowRect);
}

CatalogController::Write ContragentViewController::catalogWrite()
{
    return Write::reloading([this] { prepareContragents(); },
                            [this] { notificationCenter().post(ContragentChangedNotification); });
}

void ContragentViewController::writeContragent(QObject *record)
{
    if (!record)
        return;
    Write write = catalogWrite();
    if (m_contragentEditor->balanceField()->isLocked())
        write.postingOwned = "innerBalance";
    writeFromEditor(*m_contragentEditor, write);
}

void ContragentViewController::writeGroup(QObject *record)
{
    if (record)
        writeFromEditor(*m_groupEditor, catalogWrite());
}

void ContragentViewController::updateManagers(const Notification &notification)
{
    prepareManagers();
    m_employees.relink<Contragent>(m_tree.contragents());
    if (m_contragentEditor)
        m_managerAdd.chooseAnnounced(notification, *m_contragentEditor->managerSelect());
}

void ContragentViewController::updateDefaults()
{
    if (!m_contragentEditor)
        return;
    if (const std::unique_ptr<Params> params = connector().get<Params>(1))
        m_contragentEditor->setMaxDeferment(params->maxDeferment());
}
