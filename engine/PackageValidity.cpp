/*
 * Tests a package by filling a PackageInfo step by step, returning at the first missing piece
 * while IsValid still has its false default. isValid keeps only the verdict, and the listing
 * filters the installed packages with it.
 */
#include "PackageValidity.h"

#include "DataFolders.h"

namespace Karvello::KarvelloHelper {

PackageInfo getPackageInfo(const platform::Package& package)
{
    PackageInfo info;
    try {
        info.installedLocation = GetInstalledLocation(package);
        if (!info.installedLocation)
            return info;
        if (package.appListEntries.empty())
            return info;
        const platform::AppListEntry& entry = package.appListEntries.front();
        if (entry.displayName.isEmpty())
            return info;
        info.DisplayInfo = entry;
        info.isLegacyApp = IsLegacyLocation(*info.installedLocation);
        // Needs the legacy flag set just above, so these two steps cannot be swapped.
        info.localData = GetDataFolderEx(*info.installedLocation, package.id.familyName, info.isLegacyApp);
        // The only place that can make a package valid; an empty data folder path leaves it
        // invalid.
        info.IsValid = !info.localData->isEmpty();
    } catch (const std::exception&) {
        info.IsValid = false;
    }
    return info;
}

bool isValid(const platform::Package& package)
{
    return getPackageInfo(package).IsValid;
}

std::vector<platform::Package> GetValidInstalledPackagesAsync(bool loadLegacyApps)
{
    std::vector<platform::Package> valid;
    for (platform::Package& package : GetInstalledPackages(loadLegacyApps)) {
        if (isValid(package))
            valid.push_back(std::move(package));
    }
    return valid;
}

} // namespace Karvello::KarvelloHelper
