/*
 * Serves a picker's rows to QML as a flat list model. PickerPageModel replaces the rows as a whole
 * through reset() and reads them back through at(), which also does the bounds check for data().
 */
#include "PickerEntries.h"

namespace Karvello::Ui {

int PickerEntries::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

QVariant PickerEntries::data(const QModelIndex& index, int role) const
{
    const PickerEntry* entry = at(index.row());
    if (!entry || index.parent().isValid())
        return {};
    switch (role) {
    case NameRole:
        return entry->name;
    case PathRole:
        return entry->path;
    case FolderRole:
        return entry->folder;
    default:
        return {};
    }
}

QHash<int, QByteArray> PickerEntries::roleNames() const
{
    return {{NameRole, "name"}, {PathRole, "path"}, {FolderRole, "folder"}};
}

void PickerEntries::reset(std::vector<PickerEntry> entries)
{
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

// The pointer leads into m_entries and is good only until the next reset().
const PickerEntry* PickerEntries::at(int row) const
{
    return row >= 0 && row < static_cast<int>(m_entries.size()) ? &m_entries[static_cast<size_t>(row)] : nullptr;
}

} // namespace Karvello::Ui
