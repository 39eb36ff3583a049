#pragma once

#include "RecordListModel.h"

#include "ui/kit/ViewModelBase.h"

#include "engine/collections/AppsBackupCollection.h"

#include <QAbstractItemModel>
#include <QCoro/QCoroTask>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Karvello::Ui {

// The view model of a page that shows the applications of one backup collection, found by the name of
// its folder among the collections of the backup folder. Interface thread only.
class BackupsCollectionPageViewModel : public kit::ViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString backupName READ BackupName WRITE setBackupName NOTIFY BackupNameChanged)
    // The members of the collection: displayName, familyName, fullName.
    Q_PROPERTY(QAbstractItemModel* backups READ backupsModel CONSTANT)
    Q_PROPERTY(bool isRefreshing READ IsRefreshing NOTIFY IsRefreshingChanged)
public:
    enum Role { DisplayNameRole = Qt::UserRole + 1, FamilyNameRole, FullNameRole };

    explicit BackupsCollectionPageViewModel(QObject* parent = nullptr);

    const QString& BackupName() const { return m_backupName; }
    void setBackupName(const QString& name);
    // The members loaded; empty before a load and when no collection bears the name.
    const std::vector<MinAppBackupInfo>& Backups() const { return m_backups->items(); }
    void setBackups(std::vector<MinAppBackupInfo> backups);
    QAbstractItemModel* backupsModel() const { return m_backups; }
    // The collection loaded; null before a load and when no collection bears the name.
    const AppsBackupCollectionPtr& AppsBackupCollection() const { return m_collection; }
    void setAppsBackupCollection(AppsBackupCollectionPtr collection);
    bool IsRefreshing() const { return m_isRefreshing; }
    void setIsRefreshing(bool value);

    // Loads the collection BackupName names, showing "Loading" in the status bar meanwhile; nothing for
    // an empty name. A name no collection bears shows no members. An error of the load ends the task,
    // after the indicator is hidden and IsRefreshing is cleared.
    QCoro::Task<> Refresh();

signals:
    void BackupNameChanged();
    void BackupsChanged();
    void AppsBackupCollectionChanged();
    void IsRefreshingChanged();

private:
    QString m_backupName;
    RecordListModel<MinAppBackupInfo>* m_backups = nullptr;
    AppsBackupCollectionPtr m_collection;
    bool m_isRefreshing = false;
};

} // namespace Karvello::Ui
