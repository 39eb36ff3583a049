/*
 * Maps flat rows to groups and back through a table of running offsets. setShape builds that
 * table, the lookups search it, and changed tells the views afterwards what became different.
 */
#include "GroupedListModel.h"

#include <algorithm>

namespace Karvello::Ui {

int GroupedListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant GroupedListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const Position position = positionOf(index.row());
    if (role == GroupKeyRole)
        return m_keys[position.group];
    return rowData(position, role);
}

QHash<int, QByteArray> GroupedListModel::roleNames() const
{
    QHash<int, QByteArray> roles = itemRoleNames();
    roles.insert(GroupKeyRole, QByteArrayLiteral("groupKey"));
    return roles;
}

int GroupedListModel::firstRowOfGroup(int group) const
{
    // The range is tested first because groupSize indexes the offsets. An empty group shares its
    // offset with the next one, so rowOf would name another group's row.
    if (group < 0 || group >= groupCount() || groupSize(group) == 0)
        return -1;
    return rowOf(group, 0);
}

GroupedListModel::Position GroupedListModel::positionOf(int row) const
{
    // The last group that starts at or before the row and is not empty.
    const auto next = std::upper_bound(m_offsets.begin(), m_offsets.end(), row);
    // Needs a row from 0 to count() - 1. With offsets 0, 2, 2, 5, row 2 gives group 2, item 0,
    // skipping the empty group 1.
    const int group = int(next - m_offsets.begin()) - 1;
    return {group, row - m_offsets[std::size_t(group)]};
}

void GroupedListModel::setShape(QStringList keys, const std::vector<int>& sizes)
{
    m_keys = std::move(keys);
    // Sizes 2, 0, 3 become 0, 2, 2, 5: always one entry more than there are groups.
    m_offsets.assign(1, 0);
    for (const int size : sizes)
        m_offsets.push_back(m_offsets.back() + size);
}

void GroupedListModel::changed(int previousCount, const QStringList& previousKeys)
{
    if (count() != previousCount)
        emit countChanged();
    if (m_keys != previousKeys)
        emit groupKeysChanged();
    ++m_revision;
    emit revisionChanged();
}

} // namespace Karvello::Ui
