#pragma once

#include <QList>
#include <QString>

class Expend;

// The answer of the spending picker's single pick (the money document editor): the picked
// item. The picker owns the record; the opener copies what it keeps.
class ExpendSelectProtocol
{
public:
    virtual ~ExpendSelectProtocol() = default;
    virtual void setNewExpend(Expend *expend) = 0;
};

// The answer of the multiple pick (the spending report's filter): the ticked type ids, then
// the ticked item ids, then the filter's caption ("All Spendings" or "Selected Spendings").
class ExpendIDsReceiver
{
public:
    virtual ~ExpendIDsReceiver() = default;
    virtual void setExpendTypeIDs(const QList<qint64> &ids) = 0;
    virtual void setExpendIDs(const QList<qint64> &ids) = 0;
    virtual void setSelectedExpendsCaption(const QString &caption) = 0;
};
