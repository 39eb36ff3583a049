#pragma once

#include "CollectionHelperCommon.h"

#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>

// Sorted insertion and grouping. The sorted insertion scans from the start and inserts before the
// first element that is not less than the item (sortOrder 0, ascending) or not greater (any other
// sortOrder, descending): a run of equal elements holds them newest first. It assumes the list is
// sorted in that direction already and never reorders what is there. Scans are linear.
namespace OrvHelper::CollectionHelper {

// The index where item went.
template <typename T>
qsizetype AddSorted(Collections::ObservableCollection<T>& list, std::type_identity_t<T> item,
                    const OrderingArg<T>& comparer = {}, int sortOrder = 0)
{
    qsizetype index = 0;
    for (; index < list.size(); ++index) {
        const int order = detail::compare(comparer, list[index], item);
        if (sortOrder == 0 ? order >= 0 : order <= 0)
            break;
    }
    list.insert(index, std::move(item));
    return index;
}

namespace detail {
template <typename Items> using ItemOf = std::ranges::range_value_t<Items>;
template <typename Items, typename KeySelector>
using KeyOf = std::remove_cvref_t<std::invoke_result_t<KeySelector&, const ItemOf<Items>&>>;
template <typename Items, typename KeySelector>
using GroupsOf = Collections::GroupedCollection<KeyOf<Items, KeySelector>, ItemOf<Items>>;
template <typename Items, typename KeySelector>
using GroupOrderingOf = Comparers::Ordering<Collections::GroupPtr<KeyOf<Items, KeySelector>, ItemOf<Items>>>;

// The walk both groupings share: each item's group found by its key's own equality, or made and put
// in by addGroup; then the item put into its group by addItem.
template <typename Items, typename KeySelector, typename AddGroup, typename AddItem>
GroupsOf<Items, KeySelector> groupBy(const Items& list, KeySelector& keySelector, AddGroup addGroup, AddItem addItem)
{
    using TKey = KeyOf<Items, KeySelector>;
    using TItem = ItemOf<Items>;
    GroupsOf<Items, KeySelector> groups;
    for (const TItem& item : list) {
        TKey key = std::invoke(keySelector, item);
        requirePresentKey(key);
        auto group = findGroup<TKey, TItem>(groups, key, {});
        if (!group) {
            group = std::make_shared<Collections::GroupingEx<TKey, TItem>>(std::move(key));
            addGroup(groups, group);
        }
        addItem(*group, item);
    }
    return groups;
}
} // namespace detail

// Groups in the order their keys first appear, items in their order. Keys compare by their own
// equality; an absent key is an InvalidArgument error.
template <std::ranges::input_range Items, typename KeySelector>
detail::GroupsOf<Items, KeySelector> GroupBy_Ex(const Items& list, KeySelector keySelector)
{
    return detail::groupBy(
        list, keySelector, [](auto& groups, const auto& group) { groups.push_back(group); },
        [](auto& group, const auto& item) { group.push_back(item); });
}

// As GroupBy_Ex, with each new group and each item put in place by the sorted insertion. Without
// GroupComparer groups have no order, so a second group is an InvalidArgument error.
template <std::ranges::input_range Items, typename KeySelector>
detail::GroupsOf<Items, KeySelector>
GroupBy_Ex_Sorted(const Items& list, KeySelector keySelector,
                  const detail::GroupOrderingOf<Items, KeySelector>& GroupComparer = {}, int GroupsSortOrder = 0,
                  const Comparers::Ordering<detail::ItemOf<Items>>& ItemComparer = {}, int itemSortOrder = 0)
{
    return detail::groupBy(
        list, keySelector,
        [&](auto& groups, const auto& group) { AddSorted(groups, group, GroupComparer, GroupsSortOrder); },
        [&](auto& group, const auto& item) { AddSorted(group, item, ItemComparer, itemSortOrder); });
}

// Puts item into the group keyed groupKey, making that group at its sorted place (groupComparer,
// the same sortOrder) when there is none, and returns the item's index inside its group. Without
// groupComparer a new group among others is an InvalidArgument error, raised before any change.
template <typename TKey, typename TItem>
qsizetype AddItemToGroupSorted(Collections::GroupedCollection<TKey, TItem>& list, std::type_identity_t<TKey> groupKey,
                               std::type_identity_t<TItem> item, int sortOrder = 0,
                               const EqualityArg<TKey>& KeyEqualityComparer = {},
                               const OrderingArg<TItem>& ItemComparer = {},
                               const OrderingArg<Collections::GroupPtr<TKey, TItem>>& groupComparer = {})
{
    auto group = detail::findGroup<TKey, TItem>(list, groupKey, KeyEqualityComparer);
    if (!group) {
        group = std::make_shared<Collections::GroupingEx<TKey, TItem>>(std::move(groupKey));
        AddSorted(list, group, groupComparer, sortOrder);
    }
    return AddSorted(*group, std::move(item), ItemComparer, sortOrder);
}

} // namespace OrvHelper::CollectionHelper
