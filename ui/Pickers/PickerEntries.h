#pragma once

#include "PickerListing.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace Karvello::Ui {

// The rows a picker shows: folders, then the files that match.
class PickerEntries : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A picker's rows come with its page.")
public:
    enum Role { NameRole = Qt::UserRole + 1, PathRole, FolderRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void reset(std::vector<PickerEntry> entries);
    // The row, or null when there is none of that index.
    const PickerEntry* at(int row) const;

private:
    std::vector<PickerEntry> m_entries;
};

} // namespace Karvello::Ui
