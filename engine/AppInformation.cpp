#include "AppInformation.h"

#include "DataFolders.h"
#include "Logos.h"
#include "PackageValidity.h"

#include "platform/Worker.h"

namespace Karvello::KarvelloHelper {

namespace {

// The names, the legacy flag and the logo of a valid package; throws when the logo cannot be read.
void fill(AppInfoCached& record, const platform::Package& package, const PackageInfo& info)
{
    record.setFullName(package.id.fullName);
    record.setFamilyName(package.id.familyName);
    record.setIsLegacyApp(info.isLegacyApp);
    record.setDisplayName(info.DisplayInfo->displayName);
    record.setInstalledPackage(package);
    record.setLogo(info.DisplayInfo->logo(DefaultLogoSize()));
}

} // namespace

std::shared_ptr<AppInfoCached> GetAppInfoCached(const platform::Package& package)
{
    const PackageInfo info = getPackageInfo(package);
    if (!info.IsValid)
        return nullptr;
    try {
        auto record = std::make_shared<AppInfoCached>();
        fill(*record, package, info);
        return record;
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::shared_ptr<AppInfo> GetAppInfo(const platform::Package& package)
{
    const PackageInfo info = getPackageInfo(package);
    if (!info.IsValid)
        return nullptr;
    try {
        auto record = std::make_shared<AppInfo>();
        record->setInstalledLocation(*info.installedLocation);
        record->setDataFolder(*info.localData);
        record->setVersion(PackageVersionToString(package.id.version));
        record->setPublisher(GetPublisherName(package, info.isLegacyApp));
        fill(*record, package, info);
        return record;
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::shared_ptr<AppInfo> GetAppInfo(const AppInfoCached& appInfoCached)
{
    const std::optional<platform::Package> package = appInfoCached.Package();
    if (!package)
        return nullptr;
    auto record = std::make_shared<AppInfo>(appInfoCached);
    record->setInstalledLocation(GetInstalledLocation(*package).value_or(QString()));
    record->setDataFolder(GetDataFolderEx(record->InstalledLocation(), record->FamilyName(), record->IsLegacyApp()));
    record->setVersion(PackageVersionToString(package->id.version));
    record->setPublisher(GetPublisherName(*package, record->IsLegacyApp()));
    record->setInstalledPackage(package);
    return record;
}

QCoro::Task<std::shared_ptr<AppInfo>> GetAppInfoAsync(std::shared_ptr<const AppInfoCached> appInfoCached)
{
    if (!appInfoCached)
        co_return std::shared_ptr<AppInfo>();
    // The worker reads a copy: the caller's record stays the caller's thread's.
    co_return co_await platform::runOnWorker(
        {}, [cached = AppInfoCached(*appInfoCached)]() -> std::shared_ptr<AppInfo> { return GetAppInfo(cached); });
}

QString PackageVersionToString(const platform::PackageVersion& pVersion)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(pVersion.major)
        .arg(pVersion.minor)
        .arg(pVersion.build)
        .arg(pVersion.revision);
}

} // namespace Karvello::KarvelloHelper
