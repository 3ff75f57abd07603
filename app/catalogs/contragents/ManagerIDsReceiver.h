#pragma once

#include <QList>

// An opener of the employee picker's multiple pick (the sales-by-period report): takes the ids
// ticked on OK, then rebuilds its caption.
class ManagerIDsReceiver
{
public:
    virtual ~ManagerIDsReceiver() = default;

    virtual void setSelectedManagers(const QList<qint64> &ids) = 0;
    virtual void setStringPredicates() = 0;
};
