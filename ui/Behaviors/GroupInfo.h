#pragma once

#include <QList>
#include <QVariant>

#include <utility>
#include <vector>

namespace Karvello::Ui {

// One group of a grouped list: its key and its items, in order. Iterating a group iterates its items.
template <typename TKey, typename TItmem> class GroupInfo {
public:
    GroupInfo(TKey key, std::vector<TItmem> items) : m_key(std::move(key)), m_items(std::move(items)) {}

    const TKey& Key() const { return m_key; }
    // The same key, under the name the grouping reads.
    const TKey& Key_1() const { return m_key; }
    const std::vector<TItmem>& Items() const { return m_items; }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    TKey m_key;
    std::vector<TItmem> m_items;
};

// A list of objects that carries a key of its own, for a group whose key is any object.
class GroupInfoList : public QList<QVariant> {
public:
    GroupInfoList() = default;

    QVariant Key;
};

} // namespace Karvello::Ui
