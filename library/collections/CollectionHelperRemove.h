#pragma once

#include "CollectionHelperCommon.h"

#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

// Removing items from flat and grouped lists. Groups left empty stay in their list.
namespace OrvHelper::CollectionHelper {

// Removes the first element e with comparer(e, item), or without a comparer the first element
// equal to item by the default equality; false when there is none.
template <typename T>
bool Remove(Collections::ObservableCollection<T>& list, const std::type_identity_t<T>& item,
            const EqualityArg<T>& ItemEqualityCComparer = {})
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (detail::equals(ItemEqualityCComparer, list[i], item)) {
            list.removeAt(i);
            return true;
        }
    }
    return false;
}

// Removes item from the first group that holds it.
template <typename TKey, typename TItem>
bool RemoveItemInGroup(Collections::GroupedCollection<TKey, TItem>& list, const std::type_identity_t<TItem>& item,
                       const EqualityArg<TItem>& ItemEqualityComparer = {})
{
    for (const auto& group : list) {
        if (detail::containsBy(*group, item, ItemEqualityComparer))
            return Remove(*group, item, ItemEqualityComparer);
    }
    return false;
}

// Removes item from the first group keyed groupKey only.
template <typename TKey, typename TItem>
bool RemoveItemInGroup(Collections::GroupedCollection<TKey, TItem>& list, const std::type_identity_t<TKey>& groupKey,
                       const std::type_identity_t<TItem>& item, const EqualityArg<TKey>& KeyEqualityComparer = {},
                       const EqualityArg<TItem>& ItemEqualityComparer = {})
{
    const auto group = detail::findGroup<TKey, TItem>(list, groupKey, KeyEqualityComparer);
    return group && Remove(*group, item, ItemEqualityComparer);
}

namespace detail {
// Removes from list every element for which doomed holds. All are chosen before the first goes, and
// exactly those go: removal runs by index, from the last one down. Returns the number removed.
template <typename T, typename Doomed> int removeChosen(Collections::ObservableCollection<T>& list, Doomed doomed)
{
    std::vector<qsizetype> chosen;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (doomed(list[i]))
            chosen.push_back(i);
    }
    for (auto index = chosen.rbegin(); index != chosen.rend(); ++index)
        list.removeAt(*index);
    return int(chosen.size());
}

template <typename TKey, typename TItem, typename Doomed>
int removeChosenInGroups(Collections::GroupedCollection<TKey, TItem>& groups, Doomed doomed)
{
    std::vector<std::pair<Collections::GroupPtr<TKey, TItem>, std::vector<qsizetype>>> chosen;
    for (const auto& group : groups) {
        std::vector<qsizetype> indexes;
        for (qsizetype i = 0; i < group->size(); ++i) {
            if (doomed((*group)[i]))
                indexes.push_back(i);
        }
        if (!indexes.empty())
            chosen.emplace_back(group, std::move(indexes));
    }
    int removed = 0;
    for (auto& [group, indexes] : chosen) {
        for (auto index = indexes.rbegin(); index != indexes.rend(); ++index)
            group->removeAt(*index);
        removed += int(indexes.size());
    }
    return removed;
}
} // namespace detail

// Removes every element of list that NewList does not hold by the comparer; the number removed.
template <typename T, std::ranges::input_range NewItems>
int RemoveNotInclouded(Collections::ObservableCollection<T>& list, const NewItems& NewList,
                       const EqualityArg<T>& ItemEqualityComparer = {})
{
    return detail::removeChosen(
        list, [&](const T& item) { return !detail::containsBy(NewList, item, ItemEqualityComparer); });
}

// Removes every item that no group of NewList holds, whatever its group; the number removed.
template <typename TKey, typename TItem>
int RemoveNotIncloudedInGroups(Collections::GroupedCollection<TKey, TItem>& groups,
                               const Collections::GroupedCollection<TKey, TItem>& NewList,
                               const EqualityArg<TItem>& ItemEqualityComparer = {})
{
    return detail::removeChosenInGroups(
        groups, [&](const TItem& item) { return !detail::anyGroupContains(NewList, item, ItemEqualityComparer); });
}

} // namespace OrvHelper::CollectionHelper
