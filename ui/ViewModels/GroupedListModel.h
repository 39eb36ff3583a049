#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace Karvello::Ui {

// The rows of a grouped list, flat, as a list view shows them: each row carries the key of its group
// (the role "groupKey", for the view's section headers), and groupKeys lists every group, the empty
// ones too, for the jump list. The rows follow the groups item by item: an edit of the list inserts or
// removes rows, so the view keeps the delegates it has. The rows' other roles are the item type's.
class GroupedListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A view model makes the model of its list.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QStringList groupKeys READ groupKeys NOTIFY groupKeysChanged)
    // Counts the changes of the rows, for bindings on which groups have rows (firstRowOfGroup).
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
public:
    static constexpr int GroupKeyRole = Qt::UserRole;
    // The first role of the item type's own.
    static constexpr int FirstItemRole = Qt::UserRole + 1;

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return m_offsets.empty() ? 0 : m_offsets.back(); }
    QStringList groupKeys() const { return m_keys; }
    int revision() const { return m_revision; }
    // The row of the first item of the group with that index; -1 for an empty group or none.
    Q_INVOKABLE int firstRowOfGroup(int group) const;

protected:
    // The group of a row and the item's index inside it.
    struct Position {
        int group = -1;
        int item = -1;
    };
    Position positionOf(int row) const;
    int rowOf(int group, int item) const { return m_offsets[std::size_t(group)] + item; }
    int groupSize(int group) const { return m_offsets[std::size_t(group) + 1] - m_offsets[std::size_t(group)]; }
    int groupCount() const { return int(m_keys.size()); }

    // What the item type adds: its roles (from FirstItemRole on) and a role of one item.
    virtual QHash<int, QByteArray> itemRoleNames() const = 0;
    virtual QVariant rowData(Position position, int role) const = 0;

    // The shape the rows stand for: the keys and the size of each group. Set between the begin and
    // end of each change.
    void setShape(QStringList keys, const std::vector<int>& sizes);
    // Tells the views of the change; countChanged and groupKeysChanged follow when they changed, and
    // revisionChanged always.
    void changed(int previousCount, const QStringList& previousKeys);

signals:
    void countChanged();
    void groupKeysChanged();
    void revisionChanged();

private:
    QStringList m_keys;
    // Row of the first item of each group, and the row count last.
    std::vector<int> m_offsets{0};
    int m_revision = 0;
};

} // namespace Karvello::Ui
