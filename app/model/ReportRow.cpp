#include "ReportRow.h"

#include <algorithm>

namespace {
// Rows hold a handful of values and figures: room for them at the first, rather than growing one
// by one (a statement's line would reallocate twice).
constexpr std::size_t firstRoom = 4;

template <class Value>
void appendTo(std::vector<std::pair<QString, Value>> &list, const QString &identifier, const Value &value)
{
    if (list.empty())
        list.reserve(firstRoom);
    list.emplace_back(identifier, value);
}

template <class Value> auto findIn(std::vector<std::pair<QString, Value>> &list, const QString &identifier)
{
    return std::find_if(list.begin(), list.end(),
                        [&identifier](const auto &entry) { return entry.first == identifier; });
}
template <class Value>
auto findIn(const std::vector<std::pair<QString, Value>> &list, const QString &identifier)
{
    return std::find_if(list.begin(), list.end(),
                        [&identifier](const auto &entry) { return entry.first == identifier; });
}
} // namespace

ReportRow::ReportRow(Kind kind, qint64 id, QString table) : m_key{kind, std::move(table), id} {}

ReportRow::~ReportRow() = default;

void ReportRow::setValue(const QString &identifier, const QVariant &value)
{
    const auto found = findIn(m_values, identifier);
    if (found != m_values.end())
        found->second = value;
    else
        appendTo(m_values, identifier, value);
}

void ReportRow::setFigure(const QString &identifier, const Decimal &value)
{
    const auto found = findIn(m_figures, identifier);
    if (found != m_figures.end())
        found->second = value;
    else
        appendTo(m_figures, identifier, value);
}

void ReportRow::addFigure(const QString &identifier, const Decimal &value)
{
    const auto found = findIn(m_figures, identifier);
    if (found != m_figures.end())
        found->second += value;
    else
        appendTo(m_figures, identifier, value);
}

Decimal ReportRow::figure(const QString &identifier) const
{
    const auto found = findIn(m_figures, identifier);
    return found != m_figures.end() ? found->second : Decimal();
}

bool ReportRow::hasFigure(const QString &identifier) const
{
    return findIn(m_figures, identifier) != m_figures.end();
}

bool ReportRow::hasNonZeroFigure() const
{
    return std::any_of(m_figures.begin(), m_figures.end(),
                       [](const auto &entry) { return !entry.second.isZero(); });
}

QVariant ReportRow::valueForIdentifier(const QString &identifier) const
{
    const auto figureFound = findIn(m_figures, identifier);
    if (figureFound != m_figures.end())
        return QVariant::fromValue(figureFound->second);
    const auto valueFound = findIn(m_values, identifier);
    if (valueFound != m_values.end())
        return valueFound->second;
    return emptyText();
}

QString ReportRow::name() const
{
    return valueForIdentifier(QStringLiteral("name")).toString();
}
