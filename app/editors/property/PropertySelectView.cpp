#include "PropertySelectView.h"

#include "PropertyDocumentViewController.h"

#include <Formatting.h>

namespace {

CatalogPicker::Family propertyFamily()
{
    CatalogPicker::Family family;
    family.isGroup = [](const QObject &) { return false; };
    family.insertSelected = [](QObject &, bool) {};
    return family;
}

QList<RecordColumn> propertyColumns()
{
    RecordColumn date = RecordColumn::plain(QStringLiteral("date"), PropertySelectView::tr("Date"));
    date.text = [](const QObject &, const QVariant &value) {
        return Formatting::shortDateText(value.toDateTime());
    };
    RecordColumn period = RecordColumn::plain(QStringLiteral("period"), PropertySelectView::tr("Period"));
    period.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return {date, RecordColumn::amount(QStringLiteral("baseCost"), PropertySelectView::tr("Base Cost")),
            RecordColumn::amount(QStringLiteral("currentCost"), PropertySelectView::tr("Current Cost")),
            period};
}

} // namespace

PropertySelectView::PropertySelectView(QWidget *popoverParent)
    : CatalogPicker(propertyFamily(), propertyColumns(), popoverParent)
{
    setName(QString());
    setTip(QString());
    setMinimumSize(560, 320);
}

PropertySelectView::~PropertySelectView() = default;

void PropertySelectView::setProperties(std::vector<std::unique_ptr<Property>> properties)
{
    // The rows change over before the records they showed are deleted.
    std::vector<std::unique_ptr<Property>> previous = std::exchange(m_properties, std::move(properties));
    QList<QObject *> records;
    for (const std::unique_ptr<Property> &property : m_properties)
        records.append(property.get());
    setRecords(records, records);
    reloadOutline();
}

bool PropertySelectView::pickRecord(QObject *record)
{
    auto *property = qobject_cast<Property *>(record);
    if (!property || !m_controller)
        return false;
    m_controller->addProperty(property);
    return true;
}
