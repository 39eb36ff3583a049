#pragma once

#include "ObservableCollection.h"

#include <memory>
#include <utility>
#include <vector>

namespace OrvHelper::Collections {

// One group of a grouped list: its key and its items in order. Changing Key tells no observer.
template <typename TKey, typename TItem> class GroupingEx : public ObservableCollection<TItem> {
public:
    using key_type = TKey;

    TKey Key;

    explicit GroupingEx(TKey key) : Key(std::move(key)) {}
    GroupingEx(TKey key, std::vector<TItem> items) : ObservableCollection<TItem>(std::move(items)), Key(std::move(key))
    {}
};

// Groups are shared, so that an item model can go on observing a group while the list holds it.
template <typename TKey, typename TItem> using GroupPtr = std::shared_ptr<GroupingEx<TKey, TItem>>;

// A grouped list.
template <typename TKey, typename TItem> using GroupedCollection = ObservableCollection<GroupPtr<TKey, TItem>>;

} // namespace OrvHelper::Collections
