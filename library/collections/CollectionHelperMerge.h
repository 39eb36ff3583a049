#pragma once

#include "CollectionHelperRemove.h"
#include "CollectionHelperSorted.h"

#include <memory>
#include <ranges>
#include <utility>

// Bringing a list up to date with a newer one. Each element of the newer list is tested when it is
// reached, so a value repeated there is added once. Items of grouped lists are matched whatever
// their group: an item present in both lists under different keys stays in its old group.
namespace OrvHelper::CollectionHelper {

// Appends each element of NewList that list does not hold yet; the number added.
template <typename T, std::ranges::input_range NewItems>
int AddNotInclouded(Collections::ObservableCollection<T>& list, const NewItems& NewList,
                    const EqualityArg<T>& ItemEqualityComparer = {})
{
    int added = 0;
    for (const T& item : NewList) {
        if (!detail::containsBy(list, item, ItemEqualityComparer)) {
            list.push_back(item);
            ++added;
        }
    }
    return added;
}

// The same, each element put in place by the sorted insertion.
template <typename T, std::ranges::input_range NewItems>
int AddNotInclouded_Sorted(Collections::ObservableCollection<T>& list, const NewItems& NewList,
                           const EqualityArg<T>& ItemEqualityComparer = {}, const OrderingArg<T>& ItemComparer = {},
                           int sortOrder = 0)
{
    int added = 0;
    for (const T& item : NewList) {
        if (!detail::containsBy(list, item, ItemEqualityComparer)) {
            AddSorted(list, item, ItemComparer, sortOrder);
            ++added;
        }
    }
    return added;
}

namespace detail {
// Walks NewList's (key, item) pairs and hands each item that no group of groups holds to
// place(group key, item); the number handed.
template <typename TKey, typename TItem, typename Place>
int addMissingItems(Collections::GroupedCollection<TKey, TItem>& groups,
                    const Collections::GroupedCollection<TKey, TItem>& NewList,
                    const Comparers::Equality<TItem>& ItemEqualityComparer, Place place)
{
    int added = 0;
    for (const auto& newGroup : NewList) {
        for (const TItem& item : *newGroup) {
            if (!anyGroupContains(groups, item, ItemEqualityComparer)) {
                place(newGroup->Key, item);
                ++added;
            }
        }
    }
    return added;
}
} // namespace detail

// Adds each item of NewList that no group holds to the group of its key, appending a new group for
// a key not seen yet; the number of items added.
template <typename TKey, typename TItem>
int AddNotIncloudedInGroups(Collections::GroupedCollection<TKey, TItem>& groups,
                            const Collections::GroupedCollection<TKey, TItem>& NewList,
                            const EqualityArg<TKey>& KeyEqualityComparer = {},
                            const EqualityArg<TItem>& ItemEqualityComparer = {})
{
    return detail::addMissingItems(groups, NewList, ItemEqualityComparer, [&](const TKey& key, const TItem& item) {
        auto group = detail::findGroup<TKey, TItem>(groups, key, KeyEqualityComparer);
        if (!group) {
            group = std::make_shared<Collections::GroupingEx<TKey, TItem>>(key);
            groups.push_back(group);
        }
        group->push_back(item);
    });
}

// The same, new groups and items put in place by the sorted insertion.
template <typename TKey, typename TItem>
int AddNotIncloudedInGroups_Sorted(Collections::GroupedCollection<TKey, TItem>& groups,
                                   const Collections::GroupedCollection<TKey, TItem>& NewList,
                                   const EqualityArg<TKey>& KeyEqualityComparer = {},
                                   const EqualityArg<TItem>& ItemEqualityComparer = {},
                                   const OrderingArg<Collections::GroupPtr<TKey, TItem>>& GroupComparer = {},
                                   int GroupsSortOrder = 0, const OrderingArg<TItem>& ItemComparer = {},
                                   int itemSortOrder = 0)
{
    return detail::addMissingItems(groups, NewList, ItemEqualityComparer, [&](const TKey& key, const TItem& item) {
        auto group = detail::findGroup<TKey, TItem>(groups, key, KeyEqualityComparer);
        if (!group) {
            group = std::make_shared<Collections::GroupingEx<TKey, TItem>>(key);
            AddSorted(groups, group, GroupComparer, GroupsSortOrder);
        }
        AddSorted(*group, item, ItemComparer, itemSortOrder);
    });
}

// Removes the items that NewList no longer holds, then adds those it holds anew. Emptied groups stay.
template <typename TKey, typename TItem>
void RefreshList(Collections::GroupedCollection<TKey, TItem>& groups,
                 const Collections::GroupedCollection<TKey, TItem>& NewList,
                 const EqualityArg<TKey>& KeyEqualityComparer = {}, const EqualityArg<TItem>& ItemEqualityComparer = {})
{
    RemoveNotIncloudedInGroups(groups, NewList, ItemEqualityComparer);
    AddNotIncloudedInGroups(groups, NewList, KeyEqualityComparer, ItemEqualityComparer);
}

// The same, with the additions put in place by the sorted insertion.
template <typename TKey, typename TItem>
void RefreshList_Sorted(Collections::GroupedCollection<TKey, TItem>& groups,
                        const Collections::GroupedCollection<TKey, TItem>& NewList,
                        const EqualityArg<TKey>& KeyEqualityComparer = {},
                        const EqualityArg<TItem>& ItemEqualityComparer = {},
                        const OrderingArg<Collections::GroupPtr<TKey, TItem>>& GroupComparer = {},
                        int GroupsSortOrder = 0, const OrderingArg<TItem>& ItemComparer = {}, int itemSortOrder = 0)
{
    RemoveNotIncloudedInGroups(groups, NewList, ItemEqualityComparer);
    AddNotIncloudedInGroups_Sorted(groups, NewList, KeyEqualityComparer, ItemEqualityComparer, GroupComparer,
                                   GroupsSortOrder, ItemComparer, itemSortOrder);
}

} // namespace OrvHelper::CollectionHelper
