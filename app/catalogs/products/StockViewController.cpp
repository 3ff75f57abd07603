#include "StockViewController.h"

#include "CatalogOutline.h"
#include "Connector.h"
#include "Constants.h"
#include "DefaultMarks.h"
#include "Manager.h"
#include "NotificationCenter.h"
#include "Stock.h"
#include "TaggedPopUpButton.h"

#include <QToolButton>

StockViewController::StockViewController(QObject *parent)
    : ListCatalogController(Stock::staticMetaObject, parent),
      m_managerAdd(notificationCenter(), ManagerAddCancelledNotification)
{
    setChangeNotification(StockChangedNotification);
    setSortText(QStringLiteral("address"),
                [](const QObject &stock) { return static_cast<const Stock &>(stock).address(); });
    setSortText(QStringLiteral("manager"),
                [](const QObject &stock) { return static_cast<const Stock &>(stock).managerName(); });
    NotificationCenter &center = notificationCenter();
    m_subscriptions.push_back(center.observe(ManagerChangedNotification,
                                             [this](const Notification &note) { updateManagers(note); }));
}

void StockViewController::setView(StockView *view)
{
    setListPage(view);
    auto *editor = new StockEditor(view);
    m_managerAdd.setButton(editor->addManagerButton());
    setEditor(editor, tr("Add New Warehouse"), tr("Edit Warehouse"));
    connect(editor, &StockEditor::addManagerClicked, this, &StockViewController::addManager);
}

void StockViewController::setManagerAdder(std::function<void(QWidget *)> adder)
{
    m_managerAdd.setAdder(std::move(adder));
}

void StockViewController::prepareManagers()
{
    m_employees.read(connector());
    if (editor())
        editor()->setManagers(m_employees.list());
}

std::unique_ptr<Manager> StockViewController::getManagerWithID(qint64 id) const
{
    return m_employees.copyOf(id);
}

bool StockViewController::prepareWrite(QObject &record, Write &)
{
    auto &stock = static_cast<Stock &>(record);
    stock.setManager(getManagerWithID(stock.managerID()).release());
    return true;
}

void StockViewController::addManager(QWidget *sender)
{
    m_managerAdd.open(sender);
}

void StockViewController::updateManagers(const Notification &notification)
{
    prepareManagers();
    m_employees.relink<Stock>(recordsAs<Stock>());
    if (view())
        view()->outlineView()->viewport()->update();
    if (editor())
        m_managerAdd.chooseAnnounced(notification, *editor()->managerSelect());
}

bool StockViewController::setHidden(Stock &stock, bool hidden)
{
    DefaultMarks marks(connector());
    return marks.setHidden(stock, hidden) || refuseWrite(marks.refusal());
}

bool StockViewController::setDefault(Stock &stock, bool isDefault)
{
    DefaultMarks marks(connector());
    return view() && (marks.setDefault(recordsAs<Stock>(), stock, isDefault) || refuseWrite(marks.refusal()));
}
