#pragma once

#include "SeededProject.h"

#include <Account.h>
#include <Contragent.h>
#include <Manager.h>
#include <StockRow.h>

#include <QString>

#include <functional>

// Stores a new record of that name, set further by `fill`, and checks the write; its id.
template <class Record>
qint64 storedNamed(Connector &connector, const QString &name, const std::function<void(Record &)> &fill = {})
{
    Record record;
    record.setName(name);
    if (fill)
        fill(record);
    return stored(connector, record);
}

// The same under its parent (a group or a type; 0: at the top).
template <class Record> qint64 storedUnder(Connector &connector, const QString &name, qint64 parentID)
{
    return storedNamed<Record>(connector, name, [parentID](Record &record) { record.setParentID(parentID); });
}

// What the catalog records fixtures store are set with beside their names (0: none).
struct AccountValues
{
    qint64 currency = 0;
    double balance = 0;
    bool isDefault = false;
    qint64 type = 0;
};
struct ContragentValues
{
    double balance = 0;
    qint64 group = 0;
    qint64 owner = 0; // the counterparty it is a sub-counterparty of
    qint64 manager = 0;
};
struct EmployeeValues
{
    double balance = 0;
    bool hidden = false;
};

inline qint64 storedAccount(Connector &connector, const QString &name, const AccountValues &values)
{
    return storedNamed<Account>(connector, name, [&values](Account &account) {
        account.setCurrencyID(values.currency);
        account.setBalance(values.balance);
        account.setIsDefault(values.isDefault);
        account.setAccountTypeID(values.type);
    });
}

inline qint64 storedContragent(Connector &connector, const QString &name, const ContragentValues &values = {})
{
    return storedNamed<Contragent>(connector, name, [&values](Contragent &contragent) {
        contragent.setBalance(values.balance);
        contragent.setParentID(values.group);
        contragent.setParentContragentID(values.owner);
        contragent.setManagerID(values.manager);
    });
}

inline qint64 storedEmployee(Connector &connector, const QString &name, const EmployeeValues &values = {})
{
    return storedNamed<Manager>(connector, name, [&values](Manager &employee) {
        employee.setBalance(values.balance);
        employee.setIsHidden(values.hidden);
    });
}

// Stores the amount (and the part reserved) of the product on the warehouse; the level's id.
inline qint64 storedStockLevel(Connector &connector, qint64 stockID, qint64 productID, double amount,
                               double reserved = 0)
{
    StockRow level;
    level.setStockID(stockID);
    level.setProductID(productID);
    level.setAmount(amount);
    level.setAmountReserved(reserved);
    return stored(connector, level);
}
