#pragma once

#include "EmployeeChoices.h"
#include "ListCatalogController.h"
#include "NestedAdd.h"
#include "NotificationCenter.h"
#include "StockEditor.h"
#include "StockView.h"
#include "Subscription.h"

#include <functional>
#include <memory>
#include <vector>

class Manager;
class Stock;

// The warehouse catalog: loads the warehouses and the employees into its page, owns the
// warehouse editor and writes warehouses (StockChangedNotification after an editor write; the
// page's check boxes post nothing). An employee can be added from inside the editor through
// the employee catalog's adder; the new one is then chosen there.
class StockViewController : public ListCatalogController
{
    Q_OBJECT

public:
    explicit StockViewController(QObject *parent = nullptr);

    StockView *view() const { return static_cast<StockView *>(listPage()); }
    void setView(StockView *view);
    StockEditor *editor() const { return static_cast<StockEditor *>(listEditor()); }
    const QList<Manager *> &managers() const { return m_employees.list(); }

    // The employee catalog's add: opens its editor for a new employee under the anchor.
    void setManagerAdder(std::function<void(QWidget *anchor)> adder);
    bool addNewManager() const { return m_managerAdd.isWaiting(); }

    void prepareStocks() { load(); }
    void prepareManagers();
    // A copy of the employee with that id for a warehouse to own; a new empty one when none.
    std::unique_ptr<Manager> getManagerWithID(qint64 id) const;

    void addStock(QWidget *sender) { add(sender); }
    void addManager(QWidget *sender);

    // The page's check boxes, each stored at once (see DefaultMarks).
    bool setHidden(Stock &stock, bool hidden);
    bool setDefault(Stock &stock, bool isDefault);

protected:
    void linkRecords(const QList<QObject *> &) override { prepareManagers(); }
    bool prepareWrite(QObject &record, Write &write) override;

private:
    void updateManagers(const Notification &notification);

    EmployeeChoices m_employees;
    NestedAdd m_managerAdd;
    std::vector<Subscription> m_subscriptions;
};
