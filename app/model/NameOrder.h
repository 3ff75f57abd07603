#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <memory>
#include <numeric>
#include <type_traits>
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

// True when normalising leaves the name as it is (plain ASCII), so it is its own key.
bool isOwnKey(QStringView name);

// Sorts `items` by `nameOf(item)` (normalising each name once). The sort moves positions, not
// items: each item is moved once, into its place. A name handed by reference that is its own
// key is compared where it stands, without a copy.
template <class T, class NameOf> void stableSortByName(QList<T> &items, NameOf nameOf)
{
    const auto count = static_cast<size_t>(items.size());
    // Reserved, so the views into it stay valid.
    std::vector<QString> made;
    made.reserve(count);
    std::vector<QStringView> keys;
    keys.reserve(count);
    for (const T &item : std::as_const(items)) {
        decltype(auto) name = nameOf(item);
        if constexpr (std::is_lvalue_reference_v<decltype(nameOf(item))>) {
            if (isOwnKey(name)) {
                keys.emplace_back(name);
                continue;
            }
        }
        keys.emplace_back(made.emplace_back(sortKey(name)));
    }
    std::vector<qsizetype> order(count);
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(), [&keys](qsizetype a, qsizetype b) {
        return keys[static_cast<size_t>(a)].compare(keys[static_cast<size_t>(b)], Qt::CaseSensitive) < 0;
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
