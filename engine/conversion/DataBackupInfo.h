#pragma once

#include "engine/DateTimeUtc.h"

#include "platform/Storage.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace Karvello::ZelvrantConvert {

// One application of a Zelvrant backup set, as its "metadata.json" lists it.
class DataBackupInfo {
public:
    QString PackageId;
    QString DisplayName;
    QString FamilyName;

    // The application's top folder in the set's "data.zip".
    QString FolderName() const { return GetAppFolderName(FamilyName); }
    static QString GetAppFolderName(const QString& familyName);
};

// One Zelvrant backup set: a folder holding "metadata.json", which this record is read from, and
// "data.zip". Sets are read, never changed.
class DataBackupInfoCollection {
public:
    static inline const QString metadata_jsonFileName = QStringLiteral("metadata.json");
    static inline const QString data_zipFileName = QStringLiteral("data.zip");

    QString Name;
    std::vector<DataBackupInfo> Apps;
    QString Subtitle;
    QString DeviceModel;
    QString DeviceName;
    std::optional<DateTimeUtc> CreationDate;
    // Not in "metadata.json": the size of the set's "data.zip", filled on request.
    std::optional<quint64> ZipFileSize;

    // The set read from the file; unknown properties are skipped, missing ones stay empty. Throws
    // platform::Error naming the file for one that cannot be read or is not a set's description.
    static std::shared_ptr<DataBackupInfoCollection> Load(const platform::StorageFile& JsonFile);
    // Indented JSON written over file through the safe-write routine.
    void Save(const platform::StorageFile& file) const;
    // ZipFileSize from the file's size; stored and returned. Blocking.
    std::optional<quint64> RefreshZipFileSize(const platform::StorageFile& zipFile);
    // The same for "data.zip" in the folder; none when it has no such file.
    std::optional<quint64> RefreshZipFileSize(const platform::StorageFolder& zipParentFolder);
};

} // namespace Karvello::ZelvrantConvert
