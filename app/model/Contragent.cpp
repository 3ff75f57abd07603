#include "Contragent.h"

#include "RecordColors.h"

Contragent::Contragent()
{
    relatedOrPlaceholder(m_manager);
}

Contragent::Contragent(StoredRow) {}

Contragent::~Contragent() = default;

void Contragent::setDetail(QString Details::*field, const QString &value)
{
    if (!m_details) {
        if (value.isEmpty())
            return;
        m_details = std::make_unique<Details>();
    }
    (*m_details).*field = value;
}

QColor Contragent::balanceFontColor() const
{
    return RecordColors::balanceColor(balance());
}

void Contragent::addToBalance(const Decimal &amount)
{
    setInnerBalance((m_innerBalance + amount).rounded(decimalHandler()));
}

void Contragent::subtractFromBalance(const Decimal &amount)
{
    setInnerBalance((m_innerBalance - amount).rounded(decimalHandler()));
}

QVariant Contragent::valueForIdentifier(const QString &identifier) const
{
    if (identifier == QLatin1String("name"))
        return name();
    if (identifier == QLatin1String("parentID"))
        return parentID();
    if (identifier == QLatin1String("managerName"))
        return managerName();
    if (identifier == QLatin1String("balance"))
        return balance();
    if (identifier == QLatin1String("hidden"))
        return isHidden();
    if (identifier == QLatin1String("selected"))
        return selected();
    return emptyText();
}

QList<qint64> Contragent::getChildrenIDs() const
{
    QList<qint64> ids;
    TreeNodes::walkBelow<ContragentModel>(
        this, [](const ContragentModel *node) { return node->children(); },
        [&ids](ContragentModel *node) {
            ids.append(node->id());
            return true;
        });
    return ids;
}

void Contragent::setLinkID(ContragentModel *child, qint64 id) const
{
    if (auto *counterparty = qobject_cast<Contragent *>(child))
        counterparty->setParentContragentID(id);
}
