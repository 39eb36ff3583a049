#pragma once

#include "AppInfoCached.h"
#include "DateTimeUtc.h"

#include "library/comparers/DynamicComparer.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <vector>

namespace Karvello {

class AppBackupInfo;
using AppBackupInfoPtr = std::shared_ptr<AppBackupInfo>;

// One backup of one application. Its description "AppInfo.txt" is the JSON form of BackupName,
// DateTimeUTC, DeviceModel, DeviceName and of the names and legacy flag of AppInfoCached.
class AppBackupInfo : public AppInfoCached {
public:
    AppBackupInfo() = default;
    // Copies FamilyName, IsLegacyApp, FullName and DisplayName (not Logo, not the flag); _installedPackage
    // becomes the kept InstalledPackage.
    AppBackupInfo(const AppInfoCached& appInfoCached, QString backupName, std::optional<DateTimeUtc> dateTimeUTC,
                  std::optional<platform::Package> _installedPackage);

    // The name the user gave; not cleaned.
    const QString& BackupName() const { return m_backupName; }
    void setBackupName(QString value) { m_backupName = std::move(value); }
    const std::optional<DateTimeUtc>& DateTimeUTC() const { return m_dateTimeUTC; }
    void setDateTimeUTC(std::optional<DateTimeUtc> value) { m_dateTimeUTC = value; }
    const QString& DeviceModel() const { return m_deviceModel; }
    void setDeviceModel(QString value) { m_deviceModel = std::move(value); }
    const QString& DeviceName() const { return m_deviceName; }
    void setDeviceName(QString value) { m_deviceName = std::move(value); }

    // Not in the description: the readers set them.
    // The clean BackupName followed by ".zip".
    QString ZipFileName() const { return GetZipFileName(m_backupName); }
    // The folder holding the backup's archive: the application's folder for a single file (none until
    // the archive is first looked up), the backup's own folder, or the collection's folder.
    const std::optional<platform::StorageFolder>& AppBackupDataFolder() const { return m_appBackupDataFolder; }
    void setAppBackupDataFolder(std::optional<platform::StorageFolder> value)
    {
        m_appBackupDataFolder = std::move(value);
    }
    // The archive file a single-file backup was read from or written to: later operations act on this
    // file, not on one looked up by BackupName. None for the other kinds.
    const std::optional<platform::StorageFile>& BackupFile() const { return m_backupFile; }
    void setBackupFile(std::optional<platform::StorageFile> value) { m_backupFile = std::move(value); }
    // Size in bytes of the backup's data; notifies "ZipFileSize".
    std::optional<quint64> ZipFileSize() const { return m_zipFileSize; }
    void setZipFileSize(std::optional<quint64> value) { set(m_zipFileSize, value, QStringLiteral("ZipFileSize")); }
    bool IsSingleFile() const { return m_isSingleFile; }
    void setIsSingleFile(bool value) { m_isSingleFile = value; }
    // A member of a backup collection.
    bool IsMinAppBackupInfo() const { return m_isMinAppBackupInfo; }
    void setIsMinAppBackupInfo(bool value) { m_isMinAppBackupInfo = value; }

    // "<size>, <local date>", with ", (InBackupCollection)" for a collection member; "UnknownSize" and
    // "UnknownDate" stand for what is missing.
    QString MinInfo() const;

    // The clean DisplayName, " - " and DateTimeUTC in local time as "yyyy-MM-dd HH.mm.ss"; "" without a date.
    QString GenBackupNameFromDate() const;
    using AppInfoCached::GenBackupNameFromDate;

    // DeviceName and DeviceModel from the device this runs on.
    void SetCurrentDeviceInfo();

    // Whether the installed package (the kept InstalledPackage, or the one given) has this FullName,
    // ignoring case; false when there is none. Blocking.
    bool SameAppInstalledVersion() const;
    bool SameAppInstalledVersion(const std::optional<platform::Package>& installedPackage) const;

    // The description, "AppInfo.txt".
    // The description text.
    QString JsonSerialize() const;
    // Writes the text over the file, through the safe-write routine; returns the text.
    QString JsonSerialize(const platform::StorageFile& jsonFile) const;
    // Writes the text into the file of the clean jsonFileName in the folder, replacing one of that name.
    QString JsonSerialize(const platform::StorageFolder& appBackupFolder, const QString& jsonFileName) const;
    // The record of a description; none for an empty text or JSON null. A byte-order mark is passed
    // over, unknown properties are skipped. Throws platform::Error (Corrupt) for a text that is not a
    // description; installedPackage, when given, becomes the kept InstalledPackage.
    static AppBackupInfoPtr JsonDeserialize(const QString& jsonString,
                                            const std::optional<platform::Package>& installedPackage);
    // The file read as above, with AppBackupDataFolder set to its folder. Errors name the file.
    static AppBackupInfoPtr JsonDeserialize(const platform::StorageFile& jsonFile,
                                            const std::optional<platform::Package>& installedPackage);
    // "AppInfo.txt" in the folder read as above; none when there is no such file.
    static AppBackupInfoPtr JsonDeserialize(const platform::StorageFolder& appBackupFolder,
                                            const std::optional<platform::Package>& installedPackage);
    // The archive's root entry "AppInfo.txt" read as above, IsSingleFile set; none for no file, and
    // when the entry is missing or empty.
    static AppBackupInfoPtr JsonDeserializeFromZip(const std::optional<platform::StorageFile>& zipFile,
                                                   const std::optional<platform::Package>& installedPackage);
    // Where the data lies in a backup's archive, told by what the backup is, by the descriptions the
    // listing finds backups by: the "AppData.zip" of a folder that holds "AppInfo.txt" is a folder
    // backup's, with the data at its root (none); an archive with the root entry "AppInfo.txt" is a
    // single file, the data under "AppData/"; any other archive holds the data at its root. Blocking.
    static std::optional<QString> DataPathInArchive(const platform::StorageFile& zipFile);
    // Whether the description file's FullName is this FullName, ignoring case; false for an empty file.
    bool JsonSameAppVersion(const platform::StorageFile& jsonFile) const;

    // ZipFileSize from the backup's own archive: BackupFile, "AppData.zip" of the backup's folder, or the
    // member's entries in its collection's "AppsData.zip". Left as it was, and none, when there is no
    // archive. Blocking; storage errors reach the caller.
    std::optional<quint64> GetZipFileSize();

    // The listing of backups below a folder: folder backups (a folder whose "AppInfo.txt" passes the
    // filter, not walked further) and single-file backups (".zip" files whose "AppInfo.txt" entry
    // passes). Runs on a worker; each record goes to OnAdd there the moment it is found. One archive or
    // description that cannot be read does not stop the walk: every good backup is reported, and the
    // task then ends with the first such error, naming its file. A cancelled walk returns what it found,
    // unsorted; a token already set cancels the task.
    using Predicate = std::function<bool(const AppBackupInfo&)>;
    using OnAddFunction = std::function<void(const AppBackupInfoPtr&)>;
    static QCoro::Task<std::vector<AppBackupInfoPtr>>
    JsonDeserializeAllBackups_Ex(std::optional<platform::StorageFolder> BackupFolder, Predicate predicate,
                                 bool getAppDataSize, bool sortByDate, std::stop_token cancellationToken,
                                 OnAddFunction OnAdd, std::optional<platform::Package> installedPackage);
    // With the family-name filter: braces removed from familyName, a record passes when its FamilyName
    // contains the rest, ignoring case (neither may be empty).
    static QCoro::Task<std::vector<AppBackupInfoPtr>>
    JsonDeserializeAllBackups_Ex(std::optional<platform::StorageFolder> BackupFolder, QString familyName,
                                 bool getAppDataSize, bool sortByDate, std::stop_token cancellationToken,
                                 OnAddFunction OnAdd, std::optional<platform::Package> installedPackage);
    static Predicate FamilyNameFilter(const QString& familyName);
    // Folder backups only, two levels deep: each subfolder of BackupFolder that holds a passing
    // "AppInfo.txt", else each of its subfolders that does. Errors, cancellation and sorting as above.
    static QCoro::Task<std::vector<AppBackupInfoPtr>>
    JsonDeserializeAllBackups(std::optional<platform::StorageFolder> BackupFolder, Predicate predicate,
                              bool getAppDataSize, bool sortByDate, std::stop_token cancellationToken,
                              OnAddFunction OnAdd, std::optional<platform::Package> installedPackage);
    static QCoro::Task<std::vector<AppBackupInfoPtr>>
    JsonDeserializeAllBackups(std::optional<platform::StorageFolder> BackupFolder, QString familyName,
                              bool getAppDataSize, bool sortByDate, std::stop_token cancellationToken,
                              OnAddFunction OnAdd, std::optional<platform::Package> installedPackage);

    // Ordering by DateTimeUTC. These two keep their answers for the sorted insertion: whenever either
    // record has no date, GetDateComparer answers -1 and GetDateComparerNewFirst 1. Neither is an
    // ordering that a sort may rely on: sort with the two below.
    using Comparer = OrvHelper::Comparers::DynamicComparer<AppBackupInfoPtr>;
    static Comparer GetDateComparer();
    static Comparer GetDateComparerNewFirst();
    // Strict weak orderings for sorting: earlier (or later) first, records without a date (and null
    // ones) after all dated ones and equal among themselves.
    static Comparer GetDateSortComparer();
    static Comparer GetDateSortComparerNewFirst();

    // The backup's archive: BackupFile for a single file when the listing kept one (else the clean
    // BackupName followed by ".zip" in the application's folder of the backup folder, which is kept in
    // AppBackupDataFolder), "AppsData.zip" for a collection member and "AppData.zip" for a folder backup,
    // in AppBackupDataFolder. None when it does not exist. Blocking; storage errors reach the caller.
    std::optional<platform::StorageFile> GetZipFile();
    // Where the application's data lies in the archive: the application's folder name and "/" for a
    // collection member, "AppData/" for a single file, none (the whole archive) for a folder backup.
    std::optional<QString> _getfolderPathInZipFile() const;
    // Where the application's data lies, decided from the archive: the member's folder for a collection
    // member, else "AppData/" when any entry begins so (ignoring case), else none; "Cannot_GetZipFile"
    // without an archive. Errors of reading it are caught into the result.
    QCoro::Task<OrvHelper::Progresses::TaskResult<std::optional<QString>>> get_folderPathInZipFile();
    // IsSingleFile set from get_folderPathInZipFile (a path, and not a collection member); the result
    // holds the new value, or the failure of the lookup.
    QCoro::Task<RestoreResult> set_isSingleFile();
    // AppInfoCached::RestoreData of this backup's archive and path over dataFolder;
    // "Cannot_GetDataFolder" and "Cannot_GetZipFile" for what is missing.
    QCoro::Task<RestoreResult> RestoreData(std::optional<platform::StorageFolder> dataFolder,
                                           std::stop_token cancellationToken);
    // The same over the data folder located from the installed package.
    QCoro::Task<RestoreResult> RestoreData(std::stop_token cancellationToken);
    using AppInfoCached::RestoreData;
    // Deletes the backup permanently: a single file's archive (Success false, no key, when there is none)
    // or a folder backup's folder with everything in it (likewise without AppBackupDataFolder). A member
    // of a collection leaves the collection's description first, then its archive; the last member takes
    // the collection's folder with it. Success once it is no longer listed. Errors are caught into the result.
    QCoro::Task<RestoreResult> DeleteBackupData();

private:
    QString m_backupName;
    std::optional<DateTimeUtc> m_dateTimeUTC;
    std::optional<platform::StorageFolder> m_appBackupDataFolder;
    std::optional<platform::StorageFile> m_backupFile;
    std::optional<quint64> m_zipFileSize;
    bool m_isSingleFile = false;
    bool m_isMinAppBackupInfo = false;
    QString m_deviceModel;
    QString m_deviceName;
};

} // namespace Karvello
