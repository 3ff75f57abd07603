#pragma once

#include <QList>

class Contragent;

// The answer of the counterparty picker's single pick: the document editors and the
// statement of one counterparty take the picked counterparty.
class ContragentSelectProtocol
{
public:
    virtual ~ContragentSelectProtocol() = default;
    virtual void setNewContragent(Contragent *contragent) = 0;
};

// The answer of the multiple pick (the reports' counterparty filters): the ticked group ids,
// then the ticked counterparty ids, then contragentIDsSent to rebuild the opener's caption.
class ContragentIDsReceiver
{
public:
    virtual ~ContragentIDsReceiver() = default;
    virtual void setContragentTypeIDs(const QList<qint64> &ids) = 0;
    virtual void setContragentIDs(const QList<qint64> &ids) = 0;
    virtual void contragentIDsSent() = 0;
};
