#include "Product.h"

#include "MeasurementSet.h"
#include "RecordCopy.h"

#include <QHash>

#include <functional>

Product::Product()
{
    relatedOrPlaceholder(m_measurement);
    relatedOrPlaceholder(m_pack);
    relatedOrPlaceholder(m_stockRow);
}

Product::Product(StoredRow row) : ProductModel(row) {}

Measurement *Product::unitOrPlaceholder(Measurement *&slot, const Measurement *&shelved) const
{
    if (!slot && shelved) {
        slot = RecordCopy::copyOf(*shelved).release();
        slot->setParent(const_cast<Product *>(this));
    }
    shelved = nullptr;
    return relatedOrPlaceholder(slot);
}

QString Product::unitShorthand(const Measurement *held, const Measurement *shelved)
{
    if (held)
        return held->shorthand();
    return shelved ? shelved->shorthand() : QString();
}

void Product::setMeasurement(Measurement *value)
{
    m_shelvedMeasurement = nullptr;
    replaceRelated(m_measurement, value);
}

void Product::setPack(Measurement *value)
{
    m_shelvedPack = nullptr;
    replaceRelated(m_pack, value);
}

void Product::takeUnit(Measurement *&slot, const Measurement *&shelved, qint64 id)
{
    if (id == 0)
        return;
    if (slot && slot->parent() == this)
        delete slot;
    slot = nullptr;
    shelved = m_units ? m_units->find(id) : nullptr;
}

void Product::takeUnitsFrom(const std::shared_ptr<const MeasurementSet> &units)
{
    m_units = units;
    takeUnit(m_measurement, m_shelvedMeasurement, m_measurementID);
    takeUnit(m_pack, m_shelvedPack, m_packID);
}

QVariant Product::valueForIdentifier(const QString &identifier) const
{
    using Answer = std::function<QVariant(const Product &)>;
    static const QHash<QString, Answer> answers = {
        {QStringLiteral("name"), [](const Product &p) { return QVariant(p.name()); }},
        {QStringLiteral("parentID"), [](const Product &p) { return QVariant(p.parentID()); }},
        {QStringLiteral("description"), [](const Product &p) { return QVariant(p.descriptionString()); }},
        {QStringLiteral("hidden"), [](const Product &p) { return QVariant(p.isHidden()); }},
        {QStringLiteral("selected"), [](const Product &p) { return QVariant(p.selected()); }},
        {QStringLiteral("imageName"), [](const Product &p) { return QVariant(p.imageName()); }},
        {QStringLiteral("measurementID"), [](const Product &p) { return QVariant(p.measurementID()); }},
        {QStringLiteral("measurementName"), [](const Product &p) { return QVariant(p.measurementName()); }},
        {QStringLiteral("packID"), [](const Product &p) { return QVariant(p.packID()); }},
        {QStringLiteral("packName"), [](const Product &p) { return QVariant(p.packName()); }},
        {QStringLiteral("packAmount"), [](const Product &p) { return QVariant(p.packAmount()); }},
        {QStringLiteral("intangible"), [](const Product &p) { return QVariant(p.isIntangible()); }},
        {QStringLiteral("baseCost"), [](const Product &p) { return QVariant(p.baseCost()); }},
        {QStringLiteral("priceCost"), [](const Product &p) { return QVariant(p.priceCost()); }},
        {QStringLiteral("vatRate"), [](const Product &p) { return QVariant(p.vatRate()); }},
        {QStringLiteral("gstRate"), [](const Product &p) { return QVariant(p.gstRate()); }},
        {QStringLiteral("amount"), [](const Product &p) { return QVariant(p.stockRow()->amount()); }},
        {QStringLiteral("reserve"),
         [](const Product &p) { return QVariant(p.stockRow()->amountReserved()); }},
    };
    const auto answer = answers.constFind(identifier);
    return answer == answers.cend() ? emptyText() : (*answer)(*this);
}
