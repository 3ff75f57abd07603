#pragma once

#include <CatalogPicker.h>
#include <Manager.h>

#include <memory>
#include <vector>

class Connector;

// The employee picker: the employees that are not hidden, each with a check box, in a
// popover. OK hands the ticked ids to the sender (a ManagerIDsReceiver); no ids means every
// employee. Each opener holds its own picker and fills it with prepareManagers.
class ManagerSelectView : public CatalogPicker
{
    Q_OBJECT

public:
    explicit ManagerSelectView(QWidget *popoverParent);

    // The opener's filling, in name order; the marks come back from the ids when there are any.
    void prepareManagers(Connector &connector);
    // Resets the filter: no ids, every employee ticked.
    void clearManagerIDs();

    const QList<qint64> &selectedManagers() const { return memberIDs(); }

protected:
    bool pickRecord(QObject *) override { return true; }
    bool sendIDs() override;

private:
    std::vector<std::unique_ptr<Manager>> m_managers;
};
