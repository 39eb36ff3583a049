/*
 * Flattens an observed list of groups, or one flat list, into model rows, and turns changes of
 * those lists into row inserts, removals or resets. One watch per group holds its items and
 * manages their subscriptions; another watch, on the list of groups, adds and drops the group
 * watches. A change keeps the old count and keys first, announces its rows in the old shape, then
 * updates watches and shape, and only then ends and reports. The base class's offsets are rebuilt
 * from the watches, so the two must agree whenever a change ends.
 */
#pragma once

#include "GroupedListModel.h"

#include "engine/PropertyChanged.h"
#include "library/collections/GroupingEx.h"
#include "library/collections/ObservableCollection.h"

#include <QHash>

#include <functional>
#include <memory>
#include <vector>

namespace Karvello::Ui {

// The rows of a grouped list of records (GroupedCollection<QString, shared_ptr<TItem>>), or of a flat
// list as one group without a key. The model watches the list and each group, and each record's
// property changes, so that an edit on the interface thread reaches the view as the rows it touches.
// TItem has propertyChanged(). Interface thread only.
template <typename TItem> class GroupedItemsModel final : public GroupedListModel {
public:
    using ItemPtr = std::shared_ptr<TItem>;
    using Items = OrvHelper::Collections::ObservableCollection<ItemPtr>;
    using Groups = OrvHelper::Collections::GroupedCollection<QString, ItemPtr>;
    // A role of one record (never null); roles are numbered from FirstItemRole.
    using RoleData = std::function<QVariant(const ItemPtr& item, int role)>;

    GroupedItemsModel(QHash<int, QByteArray> roles, RoleData roleData, QObject* parent = nullptr)
        : GroupedListModel(parent),
          m_roles(std::move(roles)),
          m_roleData(std::move(roleData))
    {}
    // Detaches while the members still live: the watches' destructors unsubscribe through
    // m_subscriptions, which is declared after m_watches and would otherwise be destroyed before
    // them.
    ~GroupedItemsModel() override { detachAll(); }

    // The list shown; null shows no rows.
    void setGroups(std::shared_ptr<Groups> groups)
    {
        replace([&] {
            m_groups = std::move(groups);
            m_flat.reset();
        });
    }
    void setItems(std::shared_ptr<Items> items)
    {
        replace([&] {
            m_flat = std::move(items);
            m_groups.reset();
        });
    }

    ItemPtr itemAt(int row) const
    {
        if (row < 0 || row >= count())
            return nullptr;
        const Position position = positionOf(row);
        return (*m_watches[std::size_t(position.group)]->items)[position.item];
    }
    // The row of the record, -1 when it is not shown.
    int rowOfItem(const TItem* item) const
    {
        // Compares addresses only and does not read through item. The cost grows with the number
        // of records, as the groups are scanned in order.
        for (std::size_t group = 0; group < m_watches.size(); ++group) {
            const Items& items = *m_watches[group]->items;
            for (qsizetype i = 0; i < items.size(); ++i) {
                if (items[i].get() == item)
                    return rowOf(int(group), int(i));
            }
        }
        return -1;
    }

protected:
    QHash<int, QByteArray> itemRoleNames() const override { return m_roles; }
    QVariant rowData(Position position, int role) const override
    {
        const ItemPtr& item = (*m_watches[std::size_t(position.group)]->items)[position.item];
        // A null entry still takes up a row but has no data, which keeps the promise that
        // m_roleData gets a record.
        return item ? m_roleData(item, role) : QVariant();
    }

private:
    // Follows one group's items.
    struct GroupWatch final : OrvHelper::Collections::CollectionObserver {
        GroupedItemsModel* model;
        std::shared_ptr<Items> items;
        QString key;

        GroupWatch(GroupedItemsModel* model_, std::shared_ptr<Items> items_, QString key_)
            : model(model_),
              items(std::move(items_)),
              key(std::move(key_))
        {
            items->addObserver(this);
            for (const ItemPtr& item : *items)
                model->subscribe(item);
        }
        // Destroying the watch is how a group stops being followed: the observer goes and its
        // records are unsubscribed.
        ~GroupWatch() override
        {
            items->removeObserver(this);
            for (const ItemPtr& item : *items)
                model->unsubscribe(item);
        }
        // Looked up on each call, since groups inserted or removed before this one shift its
        // index.
        int group() const { return model->groupOf(this); }

        void aboutToInsert(qsizetype first, qsizetype last) override
        {
            model->beginChange();
            // The offsets still hold the old shape here. In a group that starts at row 4,
            // inserting items 1 to 2 announces rows 5 to 6.
            const int row = model->rowOf(group(), int(first));
            model->beginInsertRows({}, row, row + int(last - first));
        }
        void inserted(qsizetype first, qsizetype last) override
        {
            for (qsizetype i = first; i <= last; ++i)
                model->subscribe((*items)[i]);
            // The new sizes must be in place before endInsertRows, because views may read the row
            // count from there on.
            model->reshape();
            model->endInsertRows();
            model->endChange();
        }
        void aboutToRemove(qsizetype first, qsizetype last) override
        {
            model->beginChange();
            // Done while the items can still be reached by index; removed gets no items to
            // unsubscribe.
            for (qsizetype i = first; i <= last; ++i)
                model->unsubscribe((*items)[i]);
            model->beginRemoveRows({}, model->rowOf(group(), int(first)), model->rowOf(group(), int(last)));
        }
        void removed(qsizetype, qsizetype) override
        {
            model->reshape();
            model->endRemoveRows();
            model->endChange();
        }
        void aboutToReset() override
        {
            model->beginChange();
            model->beginResetModel();
            // Releases the outgoing items while the list still holds them; reset subscribes to
            // whatever took their place.
            for (const ItemPtr& item : *items)
                model->unsubscribe(item);
        }
        void reset() override
        {
            for (const ItemPtr& item : *items)
                model->subscribe(item);
            model->reshape();
            model->endResetModel();
            model->endChange();
        }
    };

    // Follows the groups of the list.
    struct ListWatch final : OrvHelper::Collections::CollectionObserver {
        GroupedItemsModel* model;
        // Carries from aboutToRemove to removed whether a row removal was begun, so that only a
        // begun one is ended.
        bool removing = false;

        explicit ListWatch(GroupedItemsModel* model_) : model(model_) {}

        void inserted(qsizetype first, qsizetype last) override
        {
            model->beginChange();
            int rows = 0;
            // The groups are already in m_groups, but the watches and offsets still describe the
            // old rows, so the insert can be announced now. Groups of 2 and 3 items put where row
            // 4 starts give rows 4 to 8.
            for (qsizetype i = first; i <= last; ++i)
                rows += int((*model->m_groups)[i]->size());
            const int row = model->rowOfGroupStart(int(first));
            // Empty groups change the keys but no rows, and beginInsertRows needs a last row that
            // is not before the first.
            if (rows > 0)
                model->beginInsertRows({}, row, row + rows - 1);
            // Going upwards puts each watch at the index its group has in the list.
            for (qsizetype i = first; i <= last; ++i)
                model->m_watches.insert(model->m_watches.begin() + i, model->watch((*model->m_groups)[i]));
            model->reshape();
            if (rows > 0)
                model->endInsertRows();
            model->endChange();
        }
        void aboutToRemove(qsizetype first, qsizetype last) override
        {
            model->beginChange();
            const int row = model->rowOfGroupStart(int(first));
            // One past the last row to go: the start of the next group, or count() when the last
            // group goes too.
            const int end = model->rowOfGroupStart(int(last) + 1);
            removing = end > row;
            if (removing)
                model->beginRemoveRows({}, row, end - 1);
            // Erasing destroys the watches and so unsubscribes their records. The offsets keep the
            // old shape until removed calls reshape.
            model->m_watches.erase(model->m_watches.begin() + first, model->m_watches.begin() + last + 1);
        }
        void removed(qsizetype, qsizetype) override
        {
            model->reshape();
            if (removing)
                model->endRemoveRows();
            removing = false;
            model->endChange();
        }
        void aboutToReset() override
        {
            model->beginChange();
            model->beginResetModel();
            model->m_watches.clear();
        }
        void reset() override
        {
            model->watchGroups();
            model->reshape();
            model->endResetModel();
            model->endChange();
        }
    };

    // Swaps the source within one model reset. detachAll has to run before change, because it
    // takes the observer off the old m_groups, which change then replaces or clears.
    template <typename Change> void replace(Change change)
    {
        beginChange();
        beginResetModel();
        detachAll();
        change();
        if (m_groups) {
            m_listWatch = std::make_unique<ListWatch>(this);
            m_groups->addObserver(m_listWatch.get());
            watchGroups();
        } else if (m_flat) {
            // A flat list counts as one group even when it is empty, so groupKeys then holds a
            // single empty string.
            m_watches.push_back(std::make_unique<GroupWatch>(this, m_flat, QString()));
        }
        reshape();
        endResetModel();
        endChange();
    }

    void watchGroups()
    {
        for (const auto& group : *m_groups)
            m_watches.push_back(watch(group));
    }
    std::unique_ptr<GroupWatch> watch(const OrvHelper::Collections::GroupPtr<QString, ItemPtr>& group)
    {
        // The pointer shares ownership of the whole group while pointing at its item list, so the
        // group lives at least as long as its watch.
        return std::make_unique<GroupWatch>(this, std::shared_ptr<Items>(group, group.get()), group->Key);
    }
    void detachAll()
    {
        m_watches.clear();
        // The list holds a plain pointer to the watch, so it must be taken off before the watch is
        // destroyed.
        if (m_groups && m_listWatch)
            m_groups->removeObserver(m_listWatch.get());
        m_listWatch.reset();
    }

    int groupOf(const GroupWatch* watch) const
    {
        for (std::size_t i = 0; i < m_watches.size(); ++i) {
            if (m_watches[i].get() == watch)
                return int(i);
        }
        return -1;
    }
    // An index past the last group stands for the end of the rows, which is where appended groups
    // start.
    int rowOfGroupStart(int group) const { return group < groupCount() ? rowOf(group, 0) : count(); }

    // Reads the watches, not m_groups, so m_watches must be up to date before this is called.
    void reshape()
    {
        QStringList keys;
        std::vector<int> sizes;
        for (const auto& watch : m_watches) {
            keys.push_back(watch->key);
            sizes.push_back(int(watch->items->size()));
        }
        setShape(std::move(keys), sizes);
    }
    void beginChange()
    {
        // Must come before reshape, which overwrites the values that endChange compares with.
        m_previousCount = count();
        m_previousKeys = groupKeys();
    }
    void endChange() { changed(m_previousCount, m_previousKeys); }

    void subscribe(const ItemPtr& item)
    {
        // Keeps one subscription per record address, so a repeated call does not make one edit
        // signal twice.
        if (!item || m_subscriptions.contains(item.get()))
            return;
        const TItem* raw = item.get();
        m_subscriptions.insert(raw, item->propertyChanged().subscribe([this, raw](const QString&) {
            // The row is searched for when the edit comes, because inserts and removals may have
            // moved the record since. Without a list of roles, dataChanged covers them all.
            const int row = rowOfItem(raw);
            if (row >= 0)
                emit dataChanged(index(row), index(row));
        }));
    }
    void unsubscribe(const ItemPtr& item)
    {
        if (item && m_subscriptions.contains(item.get()))
            item->propertyChanged().unsubscribe(m_subscriptions.take(item.get()));
    }

    QHash<int, QByteArray> m_roles;
    RoleData m_roleData;
    std::shared_ptr<Groups> m_groups;
    std::shared_ptr<Items> m_flat;
    std::unique_ptr<ListWatch> m_listWatch;
    // One watch per group, in group order. The unique_ptr keeps each watch's address fixed when
    // the vector grows, which matters because the lists hold that address as their observer.
    std::vector<std::unique_ptr<GroupWatch>> m_watches;
    QHash<const TItem*, PropertyChanged::Token> m_subscriptions;
    int m_previousCount = 0;
    QStringList m_previousKeys;
};

} // namespace Karvello::Ui
