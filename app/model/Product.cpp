#include "Product.h"

#include <QHash>

#include <functional>

Product::Product()
{
    relatedOrPlaceholder(m_measurement);
    relatedOrPlaceholder(m_pack);
    relatedOrPlaceholder(m_stockRow);
}

Product::Product(StoredRow) {}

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
