#include "ContragentSelectView.h"

#include "ContragentSelectProtocol.h"

#include <Contragent.h>

namespace {

CatalogPicker::Family contragentFamily()
{
    CatalogPicker::Family family;
    family.childrenOf = ContragentTree::childrenOf;
    family.isGroup = ContragentTree::isGroup;
    family.insertSelected = [](QObject &record, bool selected) {
        static_cast<ContragentModel &>(record).insertSelected(selected);
    };
    return family;
}

} // namespace

ContragentSelectView::ContragentSelectView(QWidget *popoverParent)
    : CatalogPicker(contragentFamily(), {}, popoverParent)
{}

void ContragentSelectView::prepareContragents(Connector &connector)
{
    std::vector<std::unique_ptr<ContragentModel>> previous = m_tree.load(connector);
    setRecords(ContragentTree::objects(m_tree.roots()), ContragentTree::objects(m_tree.all()));
    if (!contragentIDs().isEmpty())
        backUpdateSelections();
    reloadOutline();
}

void ContragentSelectView::clearContragentIDs()
{
    clearIDs();
}

bool ContragentSelectView::pickRecord(QObject *record)
{
    auto *contragent = qobject_cast<Contragent *>(record);
    if (auto *opener = senderAs<ContragentSelectProtocol>(); opener && contragent)
        opener->setNewContragent(contragent);
    // The reports' multiple pick takes no single counterparty, yet the click still ends the pick.
    return true;
}

bool ContragentSelectView::sendIDs()
{
    auto *opener = senderAs<ContragentIDsReceiver>();
    if (!opener)
        return false;
    opener->setContragentTypeIDs(contragentTypeIDs());
    opener->setContragentIDs(contragentIDs());
    opener->contragentIDsSent();
    return true;
}
