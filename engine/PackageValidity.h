#pragma once

#include "Packages.h"

#include <ranges>

// Which packages the rest of the engine works with: a valid package has an installed location, a first
// application-list entry with a display name, and a data folder under one of the data roots. Only
// valid packages are cached, listed and given an AppInfo.
namespace Karvello::KarvelloHelper {

// What the validity test found, filled in this order as far as it got.
struct PackageInfo {
    bool IsValid = false;
    std::optional<QString> installedLocation;
    std::optional<QString> localData;
    // The first application-list entry.
    std::optional<platform::AppListEntry> DisplayInfo;
    bool isLegacyApp = false;
};

// The validity test; never fails: an error ends it with what it found so far, not valid. Blocking.
PackageInfo getPackageInfo(const platform::Package& package);
bool isValid(const platform::Package& package);

// The valid packages of GetInstalledPackages, each tested as the sequence reaches it.
inline auto GetValidInstalledPackages(bool loadLegacyApps)
{
    return std::views::filter(GetInstalledPackages(loadLegacyApps),
                              [](const platform::Package& package) { return isValid(package); });
}

// The same, tested all at once, in listing order.
std::vector<platform::Package> GetValidInstalledPackagesAsync(bool loadLegacyApps);

} // namespace Karvello::KarvelloHelper
