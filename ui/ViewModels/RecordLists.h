#pragma once

#include "CollectionSync.h"
#include "GroupedItemsModel.h"
#include "GroupedListRules.h"

#include "library/collections/CollectionHelper.h"

#include <QList>

#include <memory>
#include <vector>

namespace Karvello::Ui {

// What a list page's view model asks of its records without knowing their type: the two models the
// page shows, whether the list is there, and the filter over it.
class ListRecords {
public:
    virtual ~ListRecords() = default;
    virtual GroupedListModel* groupsModel() const = 0;
    virtual GroupedListModel* filteredModel() const = 0;
    virtual bool hasList() const = 0;
    // Puts the records whose display name matches text into the flat list, in list order.
    virtual void filterInto(const QString& text) = 0;
    // The records of the flat list; 0 before the first filter.
    virtual int filteredCount() const = 0;
};

// The records of one list page: the grouped list (null until the first load), the flat list of the
// filter, and a model over each. The rows a selection names are read from the model it was made on,
// so that a command acts on the list the user saw. TItem has DisplayName(), FamilyName() and
// propertyChanged(). Interface thread only.
template <typename TItem> class RecordLists final : public ListRecords {
public:
    using Record = std::shared_ptr<TItem>;
    using Model = GroupedItemsModel<TItem>;
    using Groups = typename Model::Groups;
    using Items = typename Model::Items;

    RecordLists(QHash<int, QByteArray> roles, typename Model::RoleData roleData, QObject* parent)
        : m_groupsModel(new Model(roles, roleData, parent)),
          m_filteredModel(new Model(roles, roleData, parent))
    {
        m_filteredModel->setItems(m_filtered);
    }

    GroupedListModel* groupsModel() const override { return m_groupsModel; }
    GroupedListModel* filteredModel() const override { return m_filteredModel; }
    bool hasList() const override { return m_groups != nullptr; }
    int filteredCount() const override { return m_hasFiltered ? int(m_filtered->size()) : 0; }
    void filterInto(const QString& text) override
    {
        std::vector<Record> matches;
        for (const Record& record :
             OrvHelper::CollectionHelper::WhereItemsInGroups(*m_groups, [&text](const Record& r) {
                 return GroupedListRules::matchesFilter(r->DisplayName(), text);
             }))
            matches.push_back(record);
        syncItems(*m_filtered, matches);
        m_hasFiltered = true;
    }

    const std::shared_ptr<Groups>& groups() const { return m_groups; }
    const Items& filtered() const { return *m_filtered; }
    void setGroups(std::shared_ptr<Groups> groups)
    {
        m_groups = std::move(groups);
        m_groupsModel->setGroups(m_groups);
    }

    // The record of a row of the grouped list; null for none.
    Record at(int row) const { return m_groupsModel->itemAt(row); }
    Record filteredAt(int row) const { return m_filteredModel->itemAt(row); }
    // The records of the rows of one of the two models, in row order; none for another model.
    std::vector<Record> recordsAt(const GroupedListModel* model, const QList<int>& rows) const
    {
        const Model* shown = model == m_groupsModel     ? m_groupsModel
                             : model == m_filteredModel ? m_filteredModel
                                                        : nullptr;
        std::vector<Record> records;
        for (const int row : rows) {
            if (Record record = shown ? shown->itemAt(row) : nullptr)
                records.push_back(std::move(record));
        }
        return records;
    }

    // Takes the records out of both lists, by family name; a group left empty stays. Answers how many
    // left the grouped list.
    int remove(const std::vector<Record>& records)
    {
        int removed = 0;
        for (const Record& record : records) {
            if (m_groups && OrvHelper::CollectionHelper::RemoveItemInGroup(
                                *m_groups, record, GroupedListRules::ItemEqualityComparer<TItem>()))
                ++removed;
            for (qsizetype i = m_filtered->size() - 1; i >= 0; --i) {
                if ((*m_filtered)[i]->FamilyName() == record->FamilyName())
                    m_filtered->removeAt(i);
            }
        }
        return removed;
    }

    // The grouping of a load, on the worker: by the first character of the display name, groups and
    // names in the lists' order.
    static std::shared_ptr<Groups> grouped(const std::vector<Record>& records)
    {
        return std::make_shared<Groups>(OrvHelper::CollectionHelper::GroupBy_Ex_Sorted(
            records, [](const Record& r) { return GroupedListRules::groupOf(r->DisplayName()); },
            GroupedListRules::GroupComparer<TItem>(), 0, GroupedListRules::ItemComparer<TItem>(), 0));
    }

private:
    Model* m_groupsModel;
    Model* m_filteredModel;
    std::shared_ptr<Groups> m_groups;
    std::shared_ptr<Items> m_filtered = std::make_shared<Items>();
    bool m_hasFiltered = false;
};

} // namespace Karvello::Ui
