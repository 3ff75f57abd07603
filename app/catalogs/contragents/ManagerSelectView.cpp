#include "ManagerSelectView.h"

#include "ManagerIDsReceiver.h"

#include <Connector.h>
#include <NameOrder.h>

namespace {

CatalogPicker::Family managerFamily()
{
    CatalogPicker::Family family;
    family.isGroup = [](const QObject &) { return false; };
    family.insertSelected = [](QObject &record, bool selected) {
        static_cast<Manager &>(record).setSelected(selected);
    };
    return family;
}

} // namespace

ManagerSelectView::ManagerSelectView(QWidget *popoverParent)
    : CatalogPicker(managerFamily(), {}, popoverParent)
{}

void ManagerSelectView::prepareManagers(Connector &connector)
{
    std::vector<std::unique_ptr<Manager>> previous = std::move(m_managers);
    m_managers.clear();
    for (std::unique_ptr<Manager> &manager : connector.freeSQL<Manager>()) {
        if (!manager->isHidden())
            m_managers.push_back(std::move(manager));
    }
    QList<Manager *> ordered;
    for (const auto &manager : m_managers)
        ordered.append(manager.get());
    NameOrder::stableSortByName(ordered, [](Manager *manager) { return manager->name(); });
    const QList<QObject *> rows(ordered.cbegin(), ordered.cend());
    setRecords(rows, rows);
    if (!selectedManagers().isEmpty())
        backUpdateSelections();
    reloadOutline();
}

void ManagerSelectView::clearManagerIDs()
{
    clearIDs();
}

bool ManagerSelectView::sendIDs()
{
    auto *opener = senderAs<ManagerIDsReceiver>();
    if (!opener)
        return false;
    opener->setSelectedManagers(selectedManagers());
    opener->setStringPredicates();
    return true;
}
