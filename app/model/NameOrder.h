#pragma once

#include <QList>
#include <QString>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

// The one order of names in the program: ordinal (UTF-16 code unit) comparison of the NFD
// forms, case-sensitive ("Zeta" before "alpha"), independent of the user's locale. Sorting is
// stable: equal names keep their order.
namespace NameOrder {

QString sortKey(const QString &name);

inline bool less(const QString &a, const QString &b)
{
    return QString::compare(sortKey(a), sortKey(b), Qt::CaseSensitive) < 0;
}

// Sorts `items` by `nameOf(item)` (normalising each name once).
template <class T, class NameOf> void stableSortByName(QList<T> &items, NameOf nameOf)
{
    std::vector<std::pair<QString, T>> keyed;
    keyed.reserve(static_cast<size_t>(items.size()));
    // Items are moved, not copied, in and out: a report's rows carry lists of figures.
    for (T &item : items) {
        QString key = sortKey(nameOf(item));
        keyed.emplace_back(std::move(key), std::move(item));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
        return QString::compare(a.first, b.first, Qt::CaseSensitive) < 0;
    });
    for (qsizetype i = 0; i < items.size(); ++i)
        items[i] = std::move(keyed[static_cast<size_t>(i)].second);
}

// The records in name order (stable), for lists read straight from storage.
template <class T> std::vector<std::unique_ptr<T>> sortedByName(std::vector<std::unique_ptr<T>> records)
{
    std::stable_sort(records.begin(), records.end(),
                     [](const auto &a, const auto &b) { return less(a->name(), b->name()); });
    return records;
}

} // namespace NameOrder
