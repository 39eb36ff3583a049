#pragma once

#include "PropertyChanged.h"

#include "library/progresses/TaskResult.h"

#include "platform/Storage.h"
#include "platform/archive/ZipArchive.h"
#include "platform/packages/Package.h"

#include <QCoro/QCoroTask>

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <vector>

namespace SQLite {
class Database;
}

namespace Karvello {

class AppBackupInfo;

// One installed application as the application cache keeps it: one row of the cache database, and the
// base of AppInfo and AppBackupInfo. A null string stands for an absent one. Not for use by two
// threads at once: the package lookups keep what they found in the record.
class AppInfoCached {
public:
    static inline const QString AppDataName = QStringLiteral("AppData");
    static inline const QString AppDataZipFileName = QStringLiteral("AppData.zip");
    static inline const QString AppInfoFileName = QStringLiteral("AppInfo.txt");

    AppInfoCached() = default;
    AppInfoCached(QString _familyName, bool isLegacyApp);
    virtual ~AppInfoCached() = default;

    PropertyChanged& propertyChanged() { return m_propertyChanged; }

    // Stored in the cache database and, but for the logo and the flag, written in descriptions.
    const QString& DisplayName() const { return m_displayName; }
    void setDisplayName(QString value) { m_displayName = std::move(value); }
    const QString& FamilyName() const { return m_familyName; }
    void setFamilyName(QString value) { m_familyName = std::move(value); }
    const QString& FullName() const { return m_fullName; }
    void setFullName(QString value) { m_fullName = std::move(value); }
    bool IsLegacyApp() const { return m_isLegacyApp; }
    void setIsLegacyApp(bool value) { m_isLegacyApp = value; }
    // The encoded 48 by 48 logo; null for none.
    const QByteArray& Logo() const { return m_logo; }
    void setLogo(QByteArray value) { m_logo = std::move(value); }
    // The cached favourite flag; notifies "IsFavorite".
    std::optional<bool> IsFavorite() const { return m_isFavorite; }
    void setIsFavorite(std::optional<bool> value)
    {
        m_propertyChanged.set(m_isFavorite, value, QStringLiteral("IsFavorite"));
    }

    // FullName up to its first "_"; all of it when it has none.
    QString Name() const;
    // The installed package with this FullName, kept once found; none when FullName is empty or no
    // such package is installed (then the next call looks again).
    std::optional<platform::Package> Package() const;
    // The installed package with this FamilyName, kept once found or set.
    std::optional<platform::Package> InstalledPackage() const;
    void setInstalledPackage(std::optional<platform::Package> package) { m_installedPackage = std::move(package); }
    // The application's folder name in the backup folder.
    QString FolderName() const { return GetAppBackupFolderName(m_familyName); }

    // Equal when the family names are equal ignoring case; two absent names are equal. False for none.
    bool Equals(const AppInfoCached* other) const;
    friend bool operator==(const AppInfoCached& x, const AppInfoCached& y) { return x.Equals(&y); }

    // Naming rules for files and folders made from names.
    static QString GetAppBackupFolderName(const QString& familyName);
    static QString GetZipFileName(const QString& backupName);
    QString GenBackupNameFromDateNow() const;
    // dateT formatted as it stands, with no conversion of its time zone.
    QString GenBackupNameFromDate(const QDateTime& dateT) const;

    // The data-folder path of the installed package with FamilyName: none when it is not installed, ""
    // when no data root holds it. Blocking, as every lookup below.
    std::optional<QString> GetDataFolder() const;
    // That folder opened; none when there is none or it cannot be opened. Never fails.
    std::optional<platform::StorageFolder> GetDataFolderAsStorageFolder() const;
    // IsLegacyApp from the package with FullName (false when there is none); stored and returned.
    bool RefreshIsIsLegacyApp();
    // Logo from the package with FullName at the default logo size; stored and returned.
    QByteArray RefreshLogo();

    // The favourite flag as "Favorites.db" holds it: a record is a favourite while a Favorite row's
    // family name equals its own ignoring case (the first such row counts). Blocking, for a worker;
    // database errors reach the caller. The forms without a connection open their own and close them;
    // without a backup folder they throw platform::Error (NotFound).
    // Reads the flag into IsFavorite and returns it.
    bool GetIsFavorite(SQLite::Database& favConn);
    bool GetIsFavorite();
    // Writes _isFav into "Favorites.db" only: deletes the row, or adds it or updates its display name
    // and logo from this record. With changeProperty, IsFavorite becomes _isFav.
    void SetIsFavorite(SQLite::Database& favCon, bool _isFav, bool changeProperty);
    void SetIsFavorite(bool _isFav, bool changeProperty);
    // Writes IsFavorite as it stands (absent: false).
    void SetIsFavorite();
    // Writes the opposite of IsFavorite (absent: false) and sets IsFavorite to it; the cache's column
    // catches up at the next RefreshCachedIsFavorite.
    void ToggleIsFavorite();
    void ToggleIsFavorite(SQLite::Database& con);

    // Sets the flag of every record in both databases, in one transaction on each: the favourites as
    // SetIsFavorite writes them, and each record's cache row (by exact family name) rewritten from the
    // record with IsFavorite = isFav. With changeProperty the records' IsFavorite becomes isFav too.
    static void ChangeIsFavoriteInDB(std::span<const std::shared_ptr<AppInfoCached>> apps, bool isFav,
                                     bool changeProperty);
    static void ChangeIsFavoriteInDB(SQLite::Database& cachConn, SQLite::Database& favConn,
                                     std::span<const std::shared_ptr<AppInfoCached>> apps, bool isFav,
                                     bool changeProperty);
    // The same for the interface thread: the databases on a worker from copies of the records; with
    // changeProperty, IsFavorite is set on the caller's thread once both are committed.
    static QCoro::Task<void> ChangeIsFavoriteInDBAsync(std::vector<std::shared_ptr<AppInfoCached>> apps, bool isFav,
                                                       bool changeProperty);

    // Recomputes IsFavorite of every row of "Cache.db" from "Favorites.db" in one transaction, then
    // sets the application list's reload flag.
    static void RefreshCachedIsFavorite(SQLite::Database& cachConn, SQLite::Database& favConn);
    static void RefreshCachedIsFavorite(SQLite::Database& favConn);
    static void RefreshCachedIsFavorite();

    // The application's folder in the backup folder: created when missing; none when the family name
    // gives no folder name. Storage errors reach the caller. Blocking.
    std::optional<platform::StorageFolder>
    GetOrCreateAppBackupFolder(const platform::StorageFolder& backupFolder) const;
    // The same, only when it exists.
    std::optional<platform::StorageFolder> GetAppBackupFolder(const platform::StorageFolder& backupFolder) const;
    static std::optional<platform::StorageFolder> GetAppBackupFolder(const platform::StorageFolder& backupFolder,
                                                                     const QString& familyName);

    // Archives dataFolder into zipFile, which the caller created empty and owns: on failure or
    // cancellation what it holds is no backup and Success is false. With backupToSingleFile the data goes
    // under "AppData/" and the description is the entry "AppInfo.txt"; otherwise the description is the
    // file "AppInfo.txt" beside zipFile. Errors are caught into the result.
    QCoro::Task<OrvHelper::Progresses::TaskResult<std::shared_ptr<AppBackupInfo>>>
    BackupData_Ex(std::optional<platform::StorageFolder> dataFolder, platform::StorageFile zipFile, QString backupName,
                  platform::CompressionLevel CompressionLevel, std::stop_token cancellationToken,
                  bool incloudeEmptyFolder, bool backupToSingleFile) const;
    // The folder layout of BackupData_Ex.
    QCoro::Task<OrvHelper::Progresses::TaskResult<std::shared_ptr<AppBackupInfo>>>
    BackupData(std::optional<platform::StorageFolder> dataFolder, platform::StorageFile zipFile, QString backupName,
               platform::CompressionLevel CompressionLevel, std::stop_token cancellationToken,
               bool incloudeEmptyFolder) const;

    // The backups of this application in its folder of BackupFolder, as
    // AppBackupInfo::JsonDeserializeAllBackups_Ex lists them with this FamilyName; none without that folder.
    QCoro::Task<std::vector<std::shared_ptr<AppBackupInfo>>>
    GetBackupsInfoList(platform::StorageFolder BackupFolder, bool getAppDataSize, bool sortByDate,
                       std::stop_token cancellationToken,
                       std::function<void(const std::shared_ptr<AppBackupInfo>&)> OnAdd,
                       std::optional<platform::Package> installedPackage) const;

    using RestoreResult = OrvHelper::Progresses::TaskResult<bool>;
    // A result that failed for the reason the resource key names, with no error.
    static RestoreResult FailedWith(const QString& key);
    // Restores the entries of zipFile under folderPathInZipFile (the whole archive for none) over
    // dataFolder; "Cannot_GetZipFile" and "Cannot_GetDataFolder" for what is missing. The archive is
    // read through first (names safe and free of conflicts, every checksum right, and something under
    // a path other than "AppData/", which a backup of an empty data folder lacks) and a restore that
    // would delete the backup folder or the archive is refused: in both cases the error is in the
    // result and nothing is touched. Then the data folder is reset and the entries extracted; an error
    // or a cancellation there leaves what was done so far and is no success.
    QCoro::Task<RestoreResult> RestoreData(std::optional<platform::StorageFolder> dataFolder,
                                           std::optional<platform::StorageFile> zipFile,
                                           std::optional<QString> folderPathInZipFile,
                                           std::stop_token cancellationToken) const;
    // The same over the data folder located from the installed package.
    QCoro::Task<RestoreResult> RestoreData(std::optional<platform::StorageFile> zipFile,
                                           std::optional<QString> folderPathInZipFile,
                                           std::stop_token cancellationToken) const;
    // RestoreData with the path decided from the archive: "AppData/" when any entry begins so
    // (ignoring case), else the whole archive.
    QCoro::Task<RestoreResult> RestoreData_Ex(std::optional<platform::StorageFolder> dataFolder,
                                              std::optional<platform::StorageFile> zipFile,
                                              std::stop_token cancellationToken) const;
    // Empties dataFolder: its files are deleted, its folders emptied and kept. Refused when that would
    // delete the backup folder. "Exception_ResetData" with the error when one stops it.
    QCoro::Task<RestoreResult> ResetData(std::optional<platform::StorageFolder> dataFolder) const;

private:
    PropertyChanged m_propertyChanged;
    QString m_displayName;
    QString m_familyName;
    QString m_fullName;
    bool m_isLegacyApp = false;
    QByteArray m_logo;
    std::optional<bool> m_isFavorite;
    mutable std::optional<platform::Package> m_package;
    mutable std::optional<platform::Package> m_installedPackage;

protected:
    template <typename T, typename U> void set(T& storage, U&& value, const QString& name)
    {
        m_propertyChanged.set(storage, std::forward<U>(value), name);
    }
};

} // namespace Karvello
