#pragma once

#include <QList>
#include <QString>

#include <algorithm>
#include <memory>
#include <numeric>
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

// Sorts `items` by `nameOf(item)` (normalising each name once). The sort moves positions, not
// items: each item is moved once, into its place.
template <class T, class NameOf> void stableSortByName(QList<T> &items, NameOf nameOf)
{
    std::vector<QString> keys;
    keys.reserve(static_cast<size_t>(items.size()));
    for (const T &item : std::as_const(items))
        keys.push_back(sortKey(nameOf(item)));
    std::vector<qsizetype> order(keys.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(), [&keys](qsizetype a, qsizetype b) {
        return QString::compare(keys[static_cast<size_t>(a)], keys[static_cast<size_t>(b)],
                                Qt::CaseSensitive) < 0;
    });
    QList<T> sorted;
    sorted.reserve(items.size());
    for (const qsizetype position : order)
        sorted.append(std::move(items[position]));
    items = std::move(sorted);
}

// The records in name order (stable), for lists read straight from storage.
template <class T> std::vector<std::unique_ptr<T>> sortedByName(std::vector<std::unique_ptr<T>> records)
{
    std::stable_sort(records.begin(), records.end(),
                     [](const auto &a, const auto &b) { return less(a->name(), b->name()); });
    return records;
}

} // namespace NameOrder
