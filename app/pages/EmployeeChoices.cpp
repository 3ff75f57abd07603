#include "EmployeeChoices.h"

#include <Connector.h>
#include <Manager.h>
#include <NameOrder.h>
#include <RecordCopy.h>

EmployeeChoices::EmployeeChoices() = default;
EmployeeChoices::~EmployeeChoices() = default;

void EmployeeChoices::read(Connector &connector)
{
    m_read = connector.freeSQL<Manager>();
    m_list.clear();
    for (const auto &manager : m_read)
        m_list.append(manager.get());
    NameOrder::stableSortByName(m_list, [](const Manager *manager) { return manager->name(); });
}

const Manager *EmployeeChoices::find(qint64 id) const
{
    for (const Manager *manager : m_list) {
        if (manager->id() == id)
            return manager;
    }
    return nullptr;
}

std::unique_ptr<Manager> EmployeeChoices::copyOf(qint64 id) const
{
    const Manager *manager = find(id);
    return manager ? RecordCopy::copyOf(*manager) : std::make_unique<Manager>();
}

QString EmployeeChoices::nameOf(qint64 id) const
{
    const Manager *manager = find(id);
    return manager ? manager->name() : QString();
}
