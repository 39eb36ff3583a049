#pragma once

#include "CollectionHelperCommon.h"

#include <concepts>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>

// Looking items up in flat and grouped lists. The walks over groups are lazy views of the list:
// they read it as they go, so the list must not change while one is walked.
namespace OrvHelper::CollectionHelper {

// True when the group keyed groupKey holds item.
template <typename TKey, typename TItem>
bool ContainsItemInGroup(const Collections::GroupedCollection<TKey, TItem>& groups,
                         const std::type_identity_t<TKey>& groupKey, const std::type_identity_t<TItem>& item,
                         const EqualityArg<TKey>& KeyEqualityComparer = {},
                         const EqualityArg<TItem>& ItemEqualityComparer = {})
{
    const auto group = detail::findGroup<TKey, TItem>(groups, groupKey, KeyEqualityComparer);
    return group && detail::containsBy(*group, item, ItemEqualityComparer);
}

// True when any group holds item.
template <typename TKey, typename TItem>
bool ContainsItemInGroup(const Collections::GroupedCollection<TKey, TItem>& groups,
                         const std::type_identity_t<TItem>& item, const EqualityArg<TItem>& ItemEqualityComparer = {})
{
    return detail::anyGroupContains(groups, item, ItemEqualityComparer);
}

// The first element e of sequence with comparer(e, item), else the empty value (null, 0, "").
template <std::ranges::input_range Items>
std::ranges::range_value_t<Items>
GetItem(const Items& sequence, const std::ranges::range_value_t<Items>& item,
        const Comparers::Equality<std::ranges::range_value_t<Items>>& ItemEqualityComparer = {})
{
    for (const auto& element : sequence) {
        if (detail::equals(ItemEqualityComparer, element, item))
            return element;
    }
    return {};
}

// Every item of every group, groups in order and items in order.
template <typename TKey, typename TItem>
auto GetAllItemsInGroups(const Collections::GroupedCollection<TKey, TItem>& groups)
{
    return groups |
           std::views::transform(
               [](const Collections::GroupPtr<TKey, TItem>& group) -> const Collections::ObservableCollection<TItem>& {
                   return *group;
               }) |
           std::views::join;
}

// The items for which predicate(item) holds, in the order of GetAllItemsInGroups. The predicate
// is called as const.
template <typename TKey, typename TItem, typename Predicate>
    requires std::predicate<const Predicate&, const TItem&>
auto WhereItemsInGroups(const Collections::GroupedCollection<TKey, TItem>& groups, Predicate predicate)
{
    return GetAllItemsInGroups(groups) | std::views::filter(std::move(predicate));
}

// The (group key, item) pairs for which predicate(group key, item) holds.
template <typename TKey, typename TItem, typename Predicate>
    requires std::predicate<const Predicate&, const TKey&, const TItem&>
auto WhereItemsInGroups(const Collections::GroupedCollection<TKey, TItem>& groups, Predicate predicate)
{
    const auto pairsOf = [](const Collections::GroupPtr<TKey, TItem>& group) {
        return *group | std::views::transform(
                            [&key = group->Key](const TItem& item) { return std::pair<TKey, TItem>(key, item); });
    };
    return groups | std::views::transform(pairsOf) | std::views::join |
           std::views::filter([predicate = std::move(predicate)](const std::pair<TKey, TItem>& pair) {
               return predicate(pair.first, pair.second);
           });
}

template <typename TKey, typename TItem>
qsizetype CountChildItems(const Collections::GroupedCollection<TKey, TItem>& list)
{
    qsizetype count = 0;
    for (const auto& group : list)
        count += group->size();
    return count;
}

// index itself when it lies below count (a negative one too), else the last index; none for count 0.
inline std::optional<qsizetype> GetVaildOrMaxIndex(qsizetype index, qsizetype count)
{
    if (count == 0)
        return std::nullopt;
    return index < count ? index : count - 1;
}

template <std::ranges::sized_range Collection>
std::optional<qsizetype> GetVaildOrMaxIndex(const Collection& collection, qsizetype index)
{
    return GetVaildOrMaxIndex(index, qsizetype(std::ranges::size(collection)));
}

} // namespace OrvHelper::CollectionHelper
