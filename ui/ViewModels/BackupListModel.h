#pragma once

#include "engine/AppBackupInfo.h"

#include "library/collections/CollectionObserver.h"
#include "library/collections/ObservableCollection.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace Karvello::Ui {

// The backups an application's page lists, newest first, as rows for the markup: the name, the size
// and the date of each, and whether it belongs to a backup collection. Interface thread only.
class BackupListModel : public QAbstractListModel, private OrvHelper::Collections::CollectionObserver {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application page's view model owns its list.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { NameRole = Qt::UserRole + 1, SizeRole, DateRole, InCollectionRole };

    explicit BackupListModel(QObject* parent = nullptr);
    ~BackupListModel() override;

    const OrvHelper::Collections::ObservableCollection<AppBackupInfoPtr>& items() const { return m_items; }
    // At its place by date, newest first; one dated like listed ones goes before them, one without a
    // date at the top. Answers its row.
    int addSorted(AppBackupInfoPtr backup);
    // The very record given; false when it is not listed.
    bool remove(const AppBackupInfoPtr& backup);
    void clear();
    // The record of a row; null outside the list.
    AppBackupInfoPtr at(int row) const;
    int indexOf(const AppBackupInfoPtr& backup) const;

    int count() const { return static_cast<int>(m_items.size()); }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    void aboutToInsert(qsizetype first, qsizetype last) override;
    void inserted(qsizetype first, qsizetype last) override;
    void aboutToRemove(qsizetype first, qsizetype last) override;
    void removed(qsizetype first, qsizetype last) override;
    void aboutToReset() override;
    void reset() override;

    OrvHelper::Collections::ObservableCollection<AppBackupInfoPtr> m_items;
};

} // namespace Karvello::Ui
