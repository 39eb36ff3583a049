#pragma once

#include <QAbstractListModel>
#include <QHash>

#include <functional>
#include <utility>
#include <vector>

namespace Karvello::Ui {

// The rows of a plain list of records, for the markup; the list is replaced whole. Roles are numbered
// from Qt::UserRole + 1. Interface thread only.
template <typename TItem> class RecordListModel final : public QAbstractListModel {
public:
    using RoleData = std::function<QVariant(const TItem& item, int role)>;

    RecordListModel(QHash<int, QByteArray> roles, RoleData roleData, QObject* parent = nullptr)
        : QAbstractListModel(parent),
          m_roles(std::move(roles)),
          m_roleData(std::move(roleData))
    {}

    const std::vector<TItem>& items() const { return m_items; }
    void setItems(std::vector<TItem> items)
    {
        beginResetModel();
        m_items = std::move(items);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_items.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
            return {};
        return m_roleData(m_items[std::size_t(index.row())], role);
    }
    QHash<int, QByteArray> roleNames() const override { return m_roles; }

private:
    QHash<int, QByteArray> m_roles;
    RoleData m_roleData;
    std::vector<TItem> m_items;
};

} // namespace Karvello::Ui
