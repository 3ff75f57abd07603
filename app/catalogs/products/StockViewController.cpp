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

StockViewController::StockViewController(QObject *parent) : CatalogController(parent)
{
    NotificationCenter &center = notificationCenter();
    m_subscriptions.push_back(center.observe(ManagerChangedNotification,
                                             [this](const Notification &note) { updateManagers(note); }));
    m_subscriptions.push_back(center.observe(ManagerAddCancelledNotification,
                                             [this](const Notification &) { m_addNewManager = false; }));
}

StockViewController::~StockViewController()
{
    // The page may outlive the controller: it must not show the records that go with it.
    if (m_view)
        m_view->setStocks({});
}

void StockViewController::setView(StockView *view)
{
    m_view = view;
    m_editor = new StockEditor(view);
    m_editor->addManagerButton()->setVisible(static_cast<bool>(m_managerAdder));
    connect(m_editor, &CatalogEditor::okPressed, this, &StockViewController::writeStock);
    connect(m_editor, &StockEditor::addManagerClicked, this, &StockViewController::addManager);
}

void StockViewController::setManagerAdder(std::function<void(QWidget *)> adder)
{
    m_managerAdder = std::move(adder);
    if (m_editor)
        m_editor->addManagerButton()->setVisible(static_cast<bool>(m_managerAdder));
}

void StockViewController::prepareStocks()
{
    std::vector<std::unique_ptr<Stock>> read = connector().freeSQL<Stock>();
    QList<Stock *> list;
    for (const auto &stock : read)
        list.append(stock.get());
    NameOrder::stableSortByName(list, [](const Stock *stock) { return stock->name(); });
    if (m_view)
        m_view->setStocks(list);
    m_stocks = std::move(read);
    prepareManagers();
}

void StockViewController::prepareManagers()
{
    std::vector<std::unique_ptr<Manager>> read = connector().freeSQL<Manager>();
    QList<Manager *> list;
    for (const auto &manager : read)
        list.append(manager.get());
    NameOrder::stableSortByName(list, [](const Manager *manager) { return manager->name(); });
    if (m_editor)
        m_editor->setManagers(list);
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

void StockViewController::addStock(QWidget *sender)
{
    m_editor->openFor(std::make_unique<Stock>(), tr("Add New Warehouse"), sender);
}

void StockViewController::editStock(Stock *stock, const QRect &rowRect)
{
    if (!stock || !m_view)
        return;
    if (std::unique_ptr<Stock> stored = connector().get<Stock>(stock->id()))
        m_editor->openForRow(std::move(stored), tr("Edit Warehouse"), m_view->outlineView()->viewport(),
                             rowRect);
}

void StockViewController::writeStock(QObject *record)
{
    auto &stock = static_cast<Stock &>(*record);
    stock.setManager(getManagerWithID(stock.managerID()).release());
    Write write;
    write.stored = [this](QObject &, bool) {
        prepareStocks();
        notificationCenter().post(StockChangedNotification);
    };
    write.reloadAfterRollback = [this] { prepareStocks(); };
    writeRecord(stock, write);
    m_editor->close();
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
    if (m_view)
        m_view->outlineView()->viewport()->update();
    const QString name = notification.userInfo.value(QStringLiteral("name")).toString();
    if (!m_addNewManager || name.isEmpty() || !m_editor)
        return;
    TaggedPopUpButton *popUp = m_editor->managerSelect();
    const int index = popUp->findText(name);
    if (index >= 0)
        popUp->selectTag(popUp->tagAt(index));
    m_addNewManager = false;
}

void StockViewController::relinkManagers()
{
    for (const auto &stock : m_stocks) {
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
    return m_view &&
           (StockFlagEdits::setDefault(connector(), m_view->stocks(), stock, isDefault) || refuseWrite());
}
