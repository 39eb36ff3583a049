#pragma once

#include "AppInfoCached.h"

#include <QCoro/QCoroTask>

#include <stop_token>

namespace Karvello {

// The details of one application that its page shows. Never stored in a database or a file.
class AppInfo : public AppInfoCached {
public:
    AppInfo() = default;
    // Copies FamilyName, FullName, IsLegacyApp, DisplayName and Logo; not the flag, not the packages.
    explicit AppInfo(const AppInfoCached& appInfoCached);

    const QString& InstalledLocation() const { return m_installedLocation; }
    void setInstalledLocation(QString value) { m_installedLocation = std::move(value); }
    // Notifies "DataFolder".
    const QString& DataFolder() const { return m_dataFolder; }
    void setDataFolder(QString value) { set(m_dataFolder, std::move(value), QStringLiteral("DataFolder")); }
    // Notifies "Publisher"; null when the manifest names none.
    const QString& Publisher() const { return m_publisher; }
    void setPublisher(QString value) { set(m_publisher, std::move(value), QStringLiteral("Publisher")); }
    // Notifies "Version".
    const QString& Version() const { return m_version; }
    void setVersion(QString value) { set(m_version, std::move(value), QStringLiteral("Version")); }

    // DataFolder located anew from the installed package with FamilyName; null when it is not
    // installed. Blocking.
    void Refresh_DataFolder();

    // The data folder: the stored DataFolder path when it opens, else the one located anew from the
    // installed package (not written back). None when neither opens; never fails. Blocking.
    std::optional<platform::StorageFolder> GetDataFolderFromPath() const;

    // The sum of the file sizes below the data folder, on a worker: 0 without one, the partial sum when
    // cancelled. A token already set ends the task as canceled.
    QCoro::Task<quint64> GetPackageDataSize(std::stop_token cancellationToken) const;

    using BackupResult = OrvHelper::Progresses::TaskResult<std::shared_ptr<AppBackupInfo>>;
    // Backs the data folder up as backupName in this application's folder of BackupFolder, through the
    // safe-write routine: the new backup replaces one of the same name only once it is complete, and a
    // failed or cancelled backup leaves nothing behind and the old one as it was.
    QCoro::Task<BackupResult> BackupDataInBackupFolder(platform::StorageFolder BackupFolder, QString backupName,
                                                       platform::CompressionLevel CompressionLevel,
                                                       std::stop_token cancellationToken, bool incloudeEmptyFolder,
                                                       bool backupToSingleFile) const;
    // The same in the application's folder given.
    QCoro::Task<BackupResult> BackupData(platform::StorageFolder appBackupFolder, QString backupName,
                                         platform::CompressionLevel CompressionLevel, std::stop_token cancellationToken,
                                         bool incloudeEmptyFolder, bool backupToSingleFile) const;
    // Into the empty zipFile given, which stays the caller's (see BackupData_Ex); "Cannot_GetDataFolder"
    // without a data folder.
    QCoro::Task<BackupResult> BackupData(platform::StorageFile zipFile, QString backupName,
                                         platform::CompressionLevel CompressionLevel, std::stop_token cancellationToken,
                                         bool incloudeEmptyFolder, bool backupToSingleFile) const;

    // RestoreData over the data folder from GetDataFolderFromPath; "Cannot_GetDataFolder" without one.
    QCoro::Task<RestoreResult> RestoreData(std::optional<platform::StorageFile> zipFile,
                                           std::optional<QString> folderPathInZipFile,
                                           std::stop_token cancellationToken) const;
    using AppInfoCached::RestoreData;
    // ResetData of the data folder from GetDataFolderFromPath; "Cannot_GetDataFolder" without one.
    QCoro::Task<RestoreResult> ResetData() const;
    using AppInfoCached::ResetData;

private:
    QString m_installedLocation;
    QString m_dataFolder;
    QString m_publisher;
    QString m_version;
};

} // namespace Karvello
