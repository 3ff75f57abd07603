#include "StockViewController.h"

#include "CatalogOutline.h"
#include "Connector.h"
#include "Constants.h"
#include "Manager.h"
#include "NameOrder.h"
#include "NotificationCenter.h"
#include "Stock.h"
#include "StockFlagEdits.h"
#include "TaggedPopUpButton.h"

#include <QToolButton>

StockViewController::StockViewController(QObject *parent)
    : ListCatalogController(Stock::staticMetaObject, parent)
{
    setChangeNotification(StockChangedNotification);
    setSortText(QStringLiteral("address"),
                [](const QObject &stock) { return static_cast<const Stock &>(stock).address(); });
    setSortText(QStringLiteral("manager"),
                [](const QObject &stock) { return static_cast<const Stock &>(stock).managerName(); });
    NotificationCenter &center = notificationCenter();
    m_subscriptions.push_back(center.observe(ManagerChangedNotification,
                                             [this](const Notification &note) { updateManagers(note); }));
    m_subscriptions.push_back(center.observe(ManagerAddCancelledNotification,
                                             [this](const Notification &) { m_addNewManager = false; }));
}

void StockViewController::setView(StockView *view)
{
    setListPage(view);
    auto *editor = new StockEditor(view);
    editor->addManagerButton()->setVisible(static_cast<bool>(m_managerAdder));
    setEditor(editor, tr("Add New Warehouse"), tr("Edit Warehouse"));
    connect(editor, &StockEditor::addManagerClicked, this, &StockViewController::addManager);
}

void StockViewController::setManagerAdder(std::function<void(QWidget *)> adder)
{
    m_managerAdder = std::move(adder);
    if (editor())
        editor()->addManagerButton()->setVisible(static_cast<bool>(m_managerAdder));
}

void StockViewController::prepareManagers()
{
    std::vector<std::unique_ptr<Manager>> read = connector().freeSQL<Manager>();
    QList<Manager *> list;
    for (const auto &manager : read)
        list.append(manager.get());
    NameOrder::stableSortByName(list, [](const Manager *manager) { return manager->name(); });
    if (editor())
        editor()->setManagers(list);
    m_managerList = list;
    m_managers = std::move(read);
}

std::unique_ptr<Manager> StockViewController::getManagerWithID(qint64 id) const
{
    auto copy = std::make_unique<Manager>();
    for (const Manager *manager : m_managerList) {
        if (manager->id() != id)
            continue;
        copy->setId(manager->id());
        copy->setName(manager->name());
        copy->setIsHidden(manager->isHidden());
        break;
    }
    return copy;
}

bool StockViewController::prepareWrite(QObject &record, Write &)
{
    auto &stock = static_cast<Stock &>(record);
    stock.setManager(getManagerWithID(stock.managerID()).release());
    return true;
}

void StockViewController::addManager(QWidget *sender)
{
    if (!m_managerAdder)
        return;
    m_addNewManager = true;
    m_managerAdder(sender);
}

void StockViewController::updateManagers(const Notification &notification)
{
    prepareManagers();
    relinkManagers();
    if (view())
        view()->outlineView()->viewport()->update();
    const QString name = notification.userInfo.value(QStringLiteral("name")).toString();
    if (!m_addNewManager || name.isEmpty() || !editor())
        return;
    TaggedPopUpButton *popUp = editor()->managerSelect();
    const int index = popUp->findText(name);
    if (index >= 0)
        popUp->selectTag(popUp->tagAt(index));
    m_addNewManager = false;
}

void StockViewController::relinkManagers()
{
    for (Stock *stock : recordsAs<Stock>()) {
        if (stock->managerID() != 0)
            stock->setManager(getManagerWithID(stock->managerID()).release());
    }
}

bool StockViewController::setHidden(Stock &stock, bool hidden)
{
    return StockFlagEdits::setHidden(connector(), stock, hidden) || refuseWrite();
}

bool StockViewController::setDefault(Stock &stock, bool isDefault)
{
    return view() &&
           (StockFlagEdits::setDefault(connector(), recordsAs<Stock>(), stock, isDefault) || refuseWrite());
}
