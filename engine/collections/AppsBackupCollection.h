#pragma once

#include "MinAppBackupInfo.h"

#include "engine/DateTimeUtc.h"
#include "engine/PropertyChanged.h"

#include "library/comparers/DynamicComparer.h"
#include "library/progresses/ProgressInfo.h"
#include "library/progresses/TaskResult.h"

#include "platform/Storage.h"
#include "platform/archive/ZipArchive.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace Karvello {

class AppsBackupCollection;
using AppsBackupCollectionPtr = std::shared_ptr<AppsBackupCollection>;

// One backup of several applications made in one run: in the backup folder, the folder
// "_AppsBackupCollection/<clean name>" holds the archive "AppsData.zip" (one top folder per
// application), the description "AppsInfo.txt" listing the members, and the run's report when it had
// events. Only the applications the description lists are members.
class AppsBackupCollection {
public:
    static inline const QString FolderName = QStringLiteral("_AppsBackupCollection");
    static inline const QString AppsDataZipFileName = QStringLiteral("AppsData.zip");
    static inline const QString AppsInfoFileName = QStringLiteral("AppsInfo.txt");

    AppsBackupCollection() = default;

    PropertyChanged& propertyChanged() { return m_propertyChanged; }

    // The name as the user typed it; the folder bears its clean form. Notifies "Name".
    const QString& Name() const { return m_name; }
    void setName(QString value) { m_propertyChanged.set(m_name, std::move(value), QStringLiteral("Name")); }
    const QString& DeviceModel() const { return m_deviceModel; }
    void setDeviceModel(QString value) { m_deviceModel = std::move(value); }
    // Notifies "DeviceName".
    const QString& DeviceName() const { return m_deviceName; }
    void setDeviceName(QString value)
    {
        m_propertyChanged.set(m_deviceName, std::move(value), QStringLiteral("DeviceName"));
    }
    // Notifies "DateTimeUTC".
    const std::optional<DateTimeUtc>& DateTimeUTC() const { return m_dateTimeUTC; }
    void setDateTimeUTC(std::optional<DateTimeUtc> value)
    {
        m_propertyChanged.set(m_dateTimeUTC, value, QStringLiteral("DateTimeUTC"));
    }
    // The members, in the order they were saved.
    std::vector<MinAppBackupInfo> Apps;
    // Not written: the size of "AppsData.zip", filled on request. Notifies "ZipFileSize".
    std::optional<quint64> ZipFileSize() const { return m_zipFileSize; }
    void setZipFileSize(std::optional<quint64> value)
    {
        m_propertyChanged.set(m_zipFileSize, value, QStringLiteral("ZipFileSize"));
    }
    void RaisePropertyChanged(const QString& propertyName) { m_propertyChanged.raise(propertyName); }

    using Progress = std::function<void(const OrvHelper::Progresses::ProgressInfo&)>;
    using CollectionResult = OrvHelper::Progresses::TaskResult<AppsBackupCollectionPtr>;

    // Backs up the data folders of appsList into the collection backupName of BackupFolder, reporting
    // progress to prog (may be empty) on the calling thread. The collection is built beside any older
    // one of that name and replaces it only once at least one application is saved and the description
    // is written; otherwise the older one stays as it was, but for the run's report. SuccessedProgress
    // of the result is the number saved, Count the number asked for. None for an empty list, and when
    // the collection's folder cannot be made.
    static QCoro::Task<std::optional<CollectionResult>>
    CreatBackup(platform::StorageFolder BackupFolder, std::vector<std::shared_ptr<AppInfoCached>> appsList,
                QString backupName, platform::CompressionLevel CompressionLevel, std::stop_token cancellationToken,
                bool incloudeEmptyFolder, Progress prog);

    // The description, indented JSON without the sizes, written over file through the safe-write routine.
    void Save(const platform::StorageFile& file) const;
    // The description read from the file; unknown properties are skipped, missing ones stay empty.
    // Throws platform::Error naming the file for one that cannot be read or is not a description.
    static AppsBackupCollectionPtr Load(const platform::StorageFile& JsonFile);
    // The collection of the folder named backupName in the collections of the settings' backup folder;
    // none when any step finds nothing.
    static AppsBackupCollectionPtr Load(const QString& backupName);

    // "_AppsBackupCollection" of parentFolder, created when missing; none for no parent, or when a file
    // bears the name. Blocking, as the lookups below.
    static std::optional<platform::StorageFolder>
    GetOrCreateAppsBackupCollectionFolder(const std::optional<platform::StorageFolder>& parentFolder);
    // The same, only when it exists.
    static std::optional<platform::StorageFolder>
    GetAppsBackupCollectionFolder(const std::optional<platform::StorageFolder>& parentFolder);
    // Of the settings' backup folder; none without one.
    static std::optional<platform::StorageFolder> Get_AppsBackupCollection_Folder();

    // Every collection with a readable description, on a worker; one that cannot be read does not hide
    // the others: all good ones are reported, then the task ends with the first such error, naming its
    // file. A cancelled walk returns what it found, unsorted; a token already set cancels the task.
    using Predicate = std::function<bool(const AppsBackupCollection&)>;
    using OnAddFunction = std::function<void(const AppsBackupCollectionPtr&)>;
    static QCoro::Task<std::vector<AppsBackupCollectionPtr>>
    JsonDeserializeAllBackupCollections(std::optional<platform::StorageFolder> BackupFolder, Predicate predicate,
                                        bool getAppDataSize, bool sortByDate, std::stop_token cancellationToken,
                                        OnAddFunction OnAdd);
    // The members of all collections as backup records, the same way.
    using MemberPredicate = std::function<bool(const MinAppBackupInfo&)>;
    using OnAddBackupFunction = std::function<void(const AppBackupInfoPtr&)>;
    static QCoro::Task<std::vector<AppBackupInfoPtr>>
    JsonDeserialize_GetAppBackupInfoList(std::optional<platform::StorageFolder> BackupFolder, MemberPredicate predicate,
                                         bool getAppDataSize, bool sortByDate, std::stop_token cancellationToken,
                                         OnAddBackupFunction OnAdd);
    // The members of one application: those whose folder name equals that of familyName, braces
    // removed, ignoring case.
    static QCoro::Task<std::vector<AppBackupInfoPtr>>
    JsonDeserialize_GetAppBackupInfoList(std::optional<platform::StorageFolder> BackupFolder, QString familyName,
                                         bool getAppDataSize, bool sortByDate, std::stop_token cancellationToken,
                                         OnAddBackupFunction OnAdd);
    static MemberPredicate FamilyNameFilter(const QString& familyName);

    // ZipFileSize from the file's size (none when it has none); stored and returned. Blocking.
    std::optional<quint64> RefreshZipFileSize(const platform::StorageFile& zipFile);
    // The same for "AppsData.zip" in the folder; none when it has no such file.
    std::optional<quint64> RefreshZipFileSize(const platform::StorageFolder& zipParentFolder);

    // By DateTimeUTC, earliest (or latest) first; whenever either has no date the answer is -1 (or 1).
    using Comparer = OrvHelper::Comparers::DynamicComparer<AppsBackupCollectionPtr>;
    static Comparer GetDateComparer();
    static Comparer GetDateComparerNewFirst();

private:
    PropertyChanged m_propertyChanged;
    QString m_name;
    QString m_deviceModel;
    QString m_deviceName;
    std::optional<DateTimeUtc> m_dateTimeUTC;
    std::optional<quint64> m_zipFileSize;
};

} // namespace Karvello
