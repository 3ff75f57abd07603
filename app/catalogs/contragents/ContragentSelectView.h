#pragma once

#include "ContragentTree.h"

#include <CatalogPicker.h>

class Connector;

// The counterparty picker: the counterparty tree in a popover. Single pick: a double click on a
// counterparty hands it to the sender (a ContragentSelectProtocol) and closes. Multiple pick:
// OK hands the ticked group and counterparty ids to the sender (a ContragentIDsReceiver).
// Each opener holds its own picker and fills it with prepareContragents.
class ContragentSelectView : public CatalogPicker
{
    Q_OBJECT

public:
    explicit ContragentSelectView(QWidget *popoverParent);

    // The opener's filling: every group and counterparty, hidden ones included; the marks come
    // back from the id lists when they are not empty.
    void prepareContragents(Connector &connector);
    // Resets a multiple-pick filter: no ids, everything ticked.
    void clearContragentIDs();

    const QList<qint64> &contragentIDs() const { return memberIDs(); }
    const QList<qint64> &contragentTypeIDs() const { return groupIDs(); }

protected:
    bool pickRecord(QObject *record) override;
    bool sendIDs() override;

private:
    ContragentTree m_tree;
};
