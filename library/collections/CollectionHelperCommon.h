#pragma once

#include "GroupingEx.h"

#include "library/comparers/DefaultComparison.h"

#include <QString>

#include <type_traits>

// What the operations of CollectionHelper share: comparer arguments, where an empty function means
// the default ordering or equality of the element type, and the look-ups by key and by item.
namespace OrvHelper::CollectionHelper {

// Comparer arguments; T is taken from the list, never from the comparer.
template <typename T> using OrderingArg = std::type_identity_t<Comparers::Ordering<T>>;
template <typename T> using EqualityArg = std::type_identity_t<Comparers::Equality<T>>;

namespace detail {
template <typename T> int compare(const Comparers::Ordering<T>& comparer, const T& x, const T& y)
{
    return comparer ? comparer(x, y) : Comparers::defaultCompare(x, y);
}

template <typename T> bool equals(const Comparers::Equality<T>& comparer, const T& x, const T& y)
{
    return comparer ? comparer(x, y) : Comparers::defaultEquals(x, y);
}

// True when an element e of range has comparer(e, item).
template <typename Range, typename T>
bool containsBy(const Range& range, const T& item, const Comparers::Equality<T>& comparer)
{
    for (const T& element : range) {
        if (equals(comparer, element, item))
            return true;
    }
    return false;
}

template <typename TKey, typename TItem>
bool anyGroupContains(const Collections::GroupedCollection<TKey, TItem>& groups, const TItem& item,
                      const Comparers::Equality<TItem>& comparer)
{
    for (const auto& group : groups) {
        if (containsBy(*group, item, comparer))
            return true;
    }
    return false;
}

// The first group whose key equals key, compared as comparer(group key, key); null when none.
template <typename TKey, typename TItem>
Collections::GroupPtr<TKey, TItem> findGroup(const Collections::GroupedCollection<TKey, TItem>& groups, const TKey& key,
                                             const Comparers::Equality<TKey>& comparer)
{
    for (const auto& group : groups) {
        if (equals(comparer, group->Key, key))
            return group;
    }
    return nullptr;
}

template <typename TKey> void requirePresentKey(const TKey& key)
{
    if (Comparers::isAbsent(key))
        throw platform::Error(platform::ErrorKind::InvalidArgument, QStringLiteral("A group key is absent"));
}
} // namespace detail

} // namespace OrvHelper::CollectionHelper
