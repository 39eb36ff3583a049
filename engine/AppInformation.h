#pragma once

#include "AppInfo.h"

#include "platform/packages/Package.h"

#include <QCoro/QCoroTask>

#include <memory>

// Application records made from installed packages. Blocking, but for GetAppInfoAsync.
namespace Karvello::KarvelloHelper {

// The cached record of a valid package, its logo read; null for a package that is not valid and on
// any error (a logo that cannot be read, for one). Never fails.
std::shared_ptr<AppInfoCached> GetAppInfoCached(const platform::Package& package);
// The detailed record of a valid package; null as above. Never fails.
std::shared_ptr<AppInfo> GetAppInfo(const platform::Package& package);
// The detailed record of the package with the cached record's FullName, names and logo copied from it;
// null when that version is not installed any more. Runs no validity test, so DataFolder is "" when the
// data folder is missing. Other errors reach the caller.
std::shared_ptr<AppInfo> GetAppInfo(const AppInfoCached& appInfoCached);
// The same on a worker.
QCoro::Task<std::shared_ptr<AppInfo>> GetAppInfoAsync(std::shared_ptr<const AppInfoCached> appInfoCached);

// "major.minor.build.revision".
QString PackageVersionToString(const platform::PackageVersion& pVersion);

// The package's publisher display name; when it is empty, the publisher its manifest names in the
// installed location ("WMAppManifest.xml" of a legacy phone package: App/@Publisher, else
// "AppxManifest.xml": Properties/PublisherDisplayName). "" when the manifest is missing or does not
// read, null when it names no publisher.
QString GetPublisherName(const platform::Package& package, bool IsLegacyApp);

} // namespace Karvello::KarvelloHelper
