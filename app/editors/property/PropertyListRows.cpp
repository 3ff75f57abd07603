#include "PropertyListRows.h"

#include <Formatting.h>
#include <NameOrder.h>

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("PropertyListRows", text);
}

// A typed number as a number field takes it; a text that is no number whole by its leading
// number (0 without one), so "36 months" is 36.
std::optional<double> typedNumber(const QVariant &value)
{
    const std::optional<double> whole = Formatting::typedValue(value);
    if (whole || value.typeId() != QMetaType::QString)
        return whole;
    return Formatting::numberFromText(value.toString());
}

// Months of depreciation: the whole part of the typed number, refused unless above 0.
std::optional<qint64> typedPeriod(const QVariant &value)
{
    const std::optional<double> number = typedNumber(value);
    if (!number)
        return std::nullopt;
    const double months = std::trunc(*number);
    if (!(months >= 1 && months <= std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<qint64>(months);
}

template <class Key> auto byKey(Key key, bool ascending)
{
    return [key, ascending](const Property *a, const Property *b) {
        return ascending ? key(*a) < key(*b) : key(*b) < key(*a);
    };
}

} // namespace

PropertyListRows::PropertyListRows() = default;

PropertyListRows::~PropertyListRows() = default;

std::vector<std::unique_ptr<Property>> PropertyListRows::replace(std::vector<std::unique_ptr<Property>> rows)
{
    m_rows.swap(rows);
    m_order.clear();
    m_edited.clear();
    for (const std::unique_ptr<Property> &row : m_rows)
        m_order.append(row.get());
    return rows;
}

QList<const Property *> PropertyListRows::constProperties() const
{
    return {m_order.cbegin(), m_order.cend()};
}

int PropertyListRows::positionOf(const QObject *record) const
{
    for (int position = 0; position < count(); ++position) {
        if (m_order.at(position) == record)
            return position;
    }
    return -1;
}

bool PropertyListRows::isEditable(const QString &identifier)
{
    static const QStringList editable{QStringLiteral("isAmortized"), QStringLiteral("description"),
                                      QStringLiteral("period"), QStringLiteral("currentCost")};
    return editable.contains(identifier);
}

bool PropertyListRows::setValue(Property &row, const QString &identifier, const QVariant &value)
{
    if (identifier == QLatin1String("isAmortized")) {
        row.setIsAmortized(value.toBool());
        return true;
    }
    if (identifier == QLatin1String("description")) {
        row.setDescriptionString(value.toString());
        return true;
    }
    if (identifier == QLatin1String("period")) {
        const std::optional<qint64> months = typedPeriod(value);
        if (months)
            row.setAmortizationPeriod(*months);
        return months.has_value();
    }
    if (identifier == QLatin1String("currentCost")) {
        const std::optional<double> cost = typedNumber(value);
        if (cost)
            row.setCurrentCost(*cost);
        return cost.has_value();
    }
    return false;
}

bool PropertyListRows::edit(Property &row, const QString &identifier, const QVariant &value)
{
    static const QHash<QString, QString> storedField{
        {QStringLiteral("isAmortized"), QStringLiteral("isAmortized")},
        {QStringLiteral("description"), QStringLiteral("descriptionString")},
        {QStringLiteral("period"), QStringLiteral("amortizationPeriod")},
        {QStringLiteral("currentCost"), QStringLiteral("currentCost")}};
    if (!setValue(row, identifier, value))
        return false;
    QStringList &fields = m_edited[&row];
    if (!fields.contains(storedField.value(identifier)))
        fields.append(storedField.value(identifier));
    return true;
}

void PropertyListRows::sort(const QString &key, bool ascending)
{
    if (key == QLatin1String("name")) {
        QList<std::pair<QString, Property *>> keyed;
        for (Property *row : std::as_const(m_order))
            keyed.append({NameOrder::sortKey(row->name()), row});
        std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto &a, const auto &b) {
            const int order = QString::compare(a.first, b.first, Qt::CaseSensitive);
            return ascending ? order < 0 : order > 0;
        });
        for (qsizetype i = 0; i < keyed.size(); ++i)
            m_order[i] = keyed.at(i).second;
    } else if (key == QLatin1String("date")) {
        std::stable_sort(m_order.begin(), m_order.end(),
                         byKey([](const Property &p) { return p.date(); }, ascending));
    } else if (key == QLatin1String("cost")) {
        std::stable_sort(m_order.begin(), m_order.end(),
                         byKey([](const Property &p) { return p.innerBaseCost(); }, ascending));
    } else if (key == QLatin1String("currentCost")) {
        std::stable_sort(m_order.begin(), m_order.end(),
                         byKey([](const Property &p) { return p.innerCurrentCost(); }, ascending));
    }
}

Decimal PropertyListRows::totalCurrentCost() const
{
    Decimal total;
    for (const Property *row : m_order)
        total += row->innerCurrentCost();
    return total;
}

QStringList PropertyListRows::exportCells(int position, const Property &row)
{
    return {QString::number(position + 1),
            row.name(),
            Formatting::shortDateTimeText(row.innerDate()),
            Formatting::amountText(row.innerBaseCost()),
            Formatting::amountText(row.innerCurrentCost()),
            row.isAmortized() ? tr("yes") : tr("no"),
            QString::number(row.amortizationPeriod()),
            row.descriptionString()};
}
