#pragma once

#include "CollectionObserver.h"

#include "library/comparers/DefaultComparison.h"
#include "platform/Error.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

namespace OrvHelper::Collections {

// A list that tells its observers of every insert, removal and reset (see CollectionObserver).
// Items are read only through const access, so every change passes through the operations below.
// Not thread-safe: a list shown by the interface is changed on the interface thread only; a list
// without observers may be built on a worker and handed over.
//
// Copies and moves take the items, never the observers. Assigning to a list replaces its items
// with a reset; a list moved from is left empty, and its observers are told so with a reset.
template <typename T> class ObservableCollection {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;
    using iterator = const_iterator;

    ObservableCollection() = default;
    ObservableCollection(std::initializer_list<T> items) : m_items(items) {}
    explicit ObservableCollection(std::vector<T> items) : m_items(std::move(items)) {}
    ObservableCollection(const ObservableCollection& other) : m_items(other.m_items) {}
    ObservableCollection(ObservableCollection&& other) : m_items(other.takeItems()) {}
    ObservableCollection& operator=(const ObservableCollection& other)
    {
        if (this != &other)
            replaceItems(std::vector<T>(other.m_items));
        return *this;
    }
    ObservableCollection& operator=(ObservableCollection&& other)
    {
        if (this != &other)
            replaceItems(other.takeItems());
        return *this;
    }
    virtual ~ObservableCollection() = default;

    void addObserver(CollectionObserver* observer) { m_observers.push_back(observer); }
    void removeObserver(CollectionObserver* observer) { std::erase(m_observers, observer); }

    qsizetype size() const noexcept { return qsizetype(m_items.size()); }
    bool empty() const noexcept { return m_items.empty(); }
    const_iterator begin() const noexcept { return m_items.begin(); }
    const_iterator end() const noexcept { return m_items.end(); }
    const std::vector<T>& items() const noexcept { return m_items; }

    // Unchecked; index must lie in [0, size()).
    const T& operator[](qsizetype index) const
    {
        Q_ASSERT(index >= 0 && index < size());
        return m_items[std::size_t(index)];
    }
    const T& at(qsizetype index) const
    {
        checkIndex(index, size() - 1);
        return m_items[std::size_t(index)];
    }

    // The first item equal to item by the default equality, or -1.
    qsizetype indexOf(const T& item) const
    {
        for (qsizetype i = 0; i < size(); ++i) {
            if (Comparers::defaultEquals(m_items[std::size_t(i)], item))
                return i;
        }
        return -1;
    }
    bool contains(const T& item) const { return indexOf(item) >= 0; }

    // index in [0, size()]; size() appends.
    void insert(qsizetype index, T item)
    {
        checkIndex(index, size());
        notify(&CollectionObserver::aboutToInsert, index, index);
        m_items.insert(m_items.begin() + index, std::move(item));
        notify(&CollectionObserver::inserted, index, index);
    }
    void push_back(T item) { insert(size(), std::move(item)); }
    // Appends all of items as one range; nothing is told when items is empty.
    void append(std::vector<T> items)
    {
        if (items.empty())
            return;
        const qsizetype first = size();
        const qsizetype last = first + qsizetype(items.size()) - 1;
        notify(&CollectionObserver::aboutToInsert, first, last);
        m_items.insert(m_items.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
        notify(&CollectionObserver::inserted, first, last);
    }

    void removeAt(qsizetype index)
    {
        checkIndex(index, size() - 1);
        notify(&CollectionObserver::aboutToRemove, index, index);
        m_items.erase(m_items.begin() + index);
        notify(&CollectionObserver::removed, index, index);
    }
    // Removes the first item equal to item by the default equality; false when there is none.
    bool remove(const T& item)
    {
        const qsizetype index = indexOf(item);
        if (index < 0)
            return false;
        removeAt(index);
        return true;
    }
    // Told as a reset.
    void clear() { replaceItems({}); }

private:
    static void checkIndex(qsizetype index, qsizetype last)
    {
        if (index < 0 || index > last)
            throw platform::Error(platform::ErrorKind::InvalidArgument,
                                  QStringLiteral("Index %1 is outside the list").arg(index));
    }

    template <typename... Args>
    void notify(void (CollectionObserver::*hook)(Args...), std::type_identity_t<Args>... args)
    {
        for (std::size_t i = 0; i < m_observers.size(); ++i)
            (m_observers[i]->*hook)(args...);
    }

    void replaceItems(std::vector<T> items)
    {
        notify(&CollectionObserver::aboutToReset);
        m_items = std::move(items);
        notify(&CollectionObserver::reset);
    }

    std::vector<T> takeItems()
    {
        std::vector<T> taken;
        notify(&CollectionObserver::aboutToReset);
        taken.swap(m_items);
        notify(&CollectionObserver::reset);
        return taken;
    }

    std::vector<T> m_items;
    std::vector<CollectionObserver*> m_observers;
};

} // namespace OrvHelper::Collections
