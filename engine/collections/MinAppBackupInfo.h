#pragma once

#include "engine/AppBackupInfo.h"

#include "platform/Storage.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace Karvello {

// One application saved in a backup collection, as the collection's description lists it.
class MinAppBackupInfo {
public:
    MinAppBackupInfo() = default;

    // Written to the description.
    QString FullName;
    QString DisplayName;
    QString FamilyName;
    // The logo bytes as the application cache holds them; Base64 in the description, null for none.
    QByteArray Logo;
    // Not written: the compressed size of the member's entries, filled on request.
    std::optional<quint64> ZipFileSize;

    // The member's top folder in the collection's archive.
    QString FolderName() const { return GetAppFolderName(FamilyName); }
    static QString GetAppFolderName(const QString& familyName);
    // Whether two family names give one top folder, ignoring case as the phone's file system does:
    // one application, which a collection holds once.
    static bool SameFolder(const QString& familyName, const QString& otherFamilyName);

    static MinAppBackupInfo FromAppInfoCached(const AppInfoCached& appInfoCached);
    // The member as a backup record of its application: IsMinAppBackupInfo set, AppBackupDataFolder the
    // collection's folder, ZipFileSize this member's; no logo.
    AppBackupInfoPtr toAppBackupInfo(const QString& backupName, std::optional<DateTimeUtc> DateTimeUTC,
                                     const platform::StorageFolder& appDataFolder, const QString& deviceModel,
                                     const QString& deviceName) const;
    // The sum of the compressed sizes of the entries under FolderName() + "/" in zipFile, stored in
    // ZipFileSize; none when there are none. Blocking; storage and archive errors reach the caller.
    std::optional<quint64> RefreshZipFileSize(const platform::StorageFile& zipFile);
};

} // namespace Karvello
