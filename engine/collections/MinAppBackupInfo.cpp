#include "MinAppBackupInfo.h"

#include "library/helpers/zip/ZipSizes.h"

namespace Karvello {

QString MinAppBackupInfo::GetAppFolderName(const QString& familyName)
{
    return AppInfoCached::GetAppBackupFolderName(familyName);
}

bool MinAppBackupInfo::SameFolder(const QString& familyName, const QString& otherFamilyName)
{
    return GetAppFolderName(familyName).compare(GetAppFolderName(otherFamilyName), Qt::CaseInsensitive) == 0;
}

MinAppBackupInfo MinAppBackupInfo::FromAppInfoCached(const AppInfoCached& appInfoCached)
{
    MinAppBackupInfo member;
    member.FullName = appInfoCached.FullName();
    member.DisplayName = appInfoCached.DisplayName();
    member.FamilyName = appInfoCached.FamilyName();
    member.Logo = appInfoCached.Logo();
    return member;
}

AppBackupInfoPtr MinAppBackupInfo::toAppBackupInfo(const QString& backupName, std::optional<DateTimeUtc> DateTimeUTC,
                                                   const platform::StorageFolder& appDataFolder,
                                                   const QString& deviceModel, const QString& deviceName) const
{
    auto backup = std::make_shared<AppBackupInfo>();
    backup->setFullName(FullName);
    backup->setDisplayName(DisplayName);
    backup->setFamilyName(FamilyName);
    backup->setBackupName(backupName);
    backup->setDateTimeUTC(DateTimeUTC);
    backup->setDeviceModel(deviceModel);
    backup->setDeviceName(deviceName);
    backup->setAppBackupDataFolder(appDataFolder);
    backup->setZipFileSize(ZipFileSize);
    backup->setIsMinAppBackupInfo(true);
    return backup;
}

std::optional<quint64> MinAppBackupInfo::RefreshZipFileSize(const platform::StorageFile& zipFile)
{
    ZipFileSize = OrvHelper::ZipHelper::GetCompressedSize(zipFile, FolderName() + QLatin1Char('/'), {});
    return ZipFileSize;
}

} // namespace Karvello
