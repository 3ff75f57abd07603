#include "ExpendSelectView.h"

#include "ExpendSelectProtocol.h"

namespace {

CatalogPicker::Family expendFamily()
{
    CatalogPicker::Family family;
    family.childrenOf = ExpendTree::childrenOf;
    family.isGroup = ExpendTree::isType;
    family.insertSelected = [](QObject &record, bool selected) {
        static_cast<ExpendModel &>(record).insertSelected(selected);
    };
    return family;
}

} // namespace

ExpendSelectView::ExpendSelectView(QWidget *popoverParent) : CatalogPicker(expendFamily(), {}, popoverParent)
{}

void ExpendSelectView::prepareExpends(Connector &connector)
{
    std::vector<std::unique_ptr<ExpendModel>> previous = m_tree.load(connector);
    setRecords(ExpendTree::objects(m_tree.roots()), ExpendTree::objects(m_tree.all()));
    if (!expendIDs().isEmpty())
        backUpdateSelections();
    reloadOutline();
}

void ExpendSelectView::clearExpendIDs()
{
    clearIDs();
}

QString ExpendSelectView::captionFor(const QList<qint64> &expendIDs)
{
    return expendIDs.isEmpty() ? tr("All Spendings") : tr("Selected Spendings");
}

bool ExpendSelectView::pickRecord(QObject *record)
{
    auto *item = qobject_cast<Expend *>(record);
    auto *opener = senderAs<ExpendSelectProtocol>();
    // The spending report's pick takes no single item: the popover stays open for its check boxes.
    if (!opener || !item)
        return false;
    opener->setNewExpend(item);
    return true;
}

bool ExpendSelectView::sendIDs()
{
    auto *opener = senderAs<ExpendIDsReceiver>();
    if (!opener)
        return false;
    opener->setExpendTypeIDs(expendTypeIDs());
    opener->setExpendIDs(expendIDs());
    opener->setSelectedExpendsCaption(captionFor(expendIDs()));
    return true;
}
