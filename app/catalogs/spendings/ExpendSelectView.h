#pragma once

#include "ExpendTree.h"

#include <CatalogPicker.h>

class Connector;

// The spending picker: the spending tree in a popover. Single pick: a double click on an item
// hands it to the sender (an ExpendSelectProtocol) and closes. Multiple pick: OK hands the
// ticked type and item ids and the caption to the sender (an ExpendIDsReceiver). Each opener
// holds its own picker and fills it with prepareExpends.
class ExpendSelectView : public CatalogPicker
{
    Q_OBJECT

public:
    explicit ExpendSelectView(QWidget *popoverParent);

    // The opener's filling: every type and item, hidden ones included; the marks come back from
    // the id lists when the item list is not empty.
    void prepareExpends(Connector &connector);
    // No ids, every box ticked again.
    void clearExpendIDs();

    const ExpendTree &tree() const { return m_tree; }
    const QList<qint64> &expendIDs() const { return memberIDs(); }
    const QList<qint64> &expendTypeIDs() const { return groupIDs(); }

    // "All Spendings" for no item ids (checked types alone do not count), else
    // "Selected Spendings".
    static QString captionFor(const QList<qint64> &expendIDs);

protected:
    bool pickRecord(QObject *record) override;
    bool sendIDs() override;

private:
    ExpendTree m_tree;
};
