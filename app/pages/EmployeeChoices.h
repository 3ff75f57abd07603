#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class Connector;
class Manager;

// The employees a catalog offers its records (counterparties, warehouses): read together, in
// the program's name order, and handed to a record as copies it owns.
class EmployeeChoices
{
public:
    EmployeeChoices();
    ~EmployeeChoices();

    // Reads every employee afresh; the ones read before are deleted.
    void read(Connector &connector);
    const QList<Manager *> &list() const { return m_list; }
    // A copy of the employee with that id for a record to own; a new empty one when none.
    std::unique_ptr<Manager> copyOf(qint64 id) const;
    // The employee's name; "" when none has the id.
    QString nameOf(qint64 id) const;
    // Every record with an employee id gets a fresh copy of that employee.
    template <class Record, class Node> void relink(const QList<Node *> &records) const
    {
        for (Node *node : records) {
            auto *record = static_cast<Record *>(node);
            if (record->managerID() != 0)
                record->setManager(copyOf(record->managerID()).release());
        }
    }

private:
    const Manager *find(qint64 id) const;

    std::vector<std::unique_ptr<Manager>> m_read;
    QList<Manager *> m_list;
};
