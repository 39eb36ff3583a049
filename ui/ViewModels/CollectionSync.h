#pragma once

#include "library/collections/ObservableCollection.h"

#include <QSet>

#include <memory>
#include <vector>

namespace Karvello::Ui {

// Makes list hold target's records (by identity) in target's order, with as few removals and inserts
// as the two orders allow: a record in both stays where it is, so the views keep its row. For a
// filter typed letter by letter the new matches are mostly a part of the old ones.
template <typename T>
void syncItems(OrvHelper::Collections::ObservableCollection<std::shared_ptr<T>>& list,
               const std::vector<std::shared_ptr<T>>& target)
{
    if (list.empty()) {
        // One reset in place of an insert for each.
        list = OrvHelper::Collections::ObservableCollection<std::shared_ptr<T>>(target);
        return;
    }
    QSet<const T*> wanted;
    for (const auto& item : target)
        wanted.insert(item.get());
    QSet<const T*> present;
    for (const auto& item : list)
        present.insert(item.get());

    qsizetype i = 0;
    std::size_t j = 0;
    while (j < target.size()) {
        const T* next = target[j].get();
        if (i < list.size() && list[i].get() == next) {
            ++i;
            ++j;
        } else if (i < list.size() && !wanted.contains(list[i].get())) {
            list.removeAt(i);
        } else if (!present.contains(next)) {
            list.insert(i++, target[j++]);
        } else {
            // Out of order: it goes here and is put back where target wants it.
            present.remove(list[i].get());
            list.removeAt(i);
        }
    }
    while (i < list.size())
        list.removeAt(list.size() - 1);
}

} // namespace Karvello::Ui
