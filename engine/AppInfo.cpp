/*
 * Extends the cached record with a data folder path and measures what lies below it. The stored
 * path is tried first and the installed package is the fallback, so a record whose path was never
 * refreshed still finds its folder.
 */
#include "AppInfo.h"

#include "DataFolders.h"
#include "Packages.h"

#include "library/helpers/StorageHelperSize.h"

#include "platform/Worker.h"

namespace Karvello {

AppInfo::AppInfo(const AppInfoCached& appInfoCached)
    : AppInfoCached(appInfoCached.FamilyName(), appInfoCached.IsLegacyApp())
{
    setFullName(appInfoCached.FullName());
    setDisplayName(appInfoCached.DisplayName());
    setLogo(appInfoCached.Logo());
}

void AppInfo::Refresh_DataFolder()
{
    const std::optional<platform::Package> package = KarvelloHelper::GetPackageByFamilyName(FamilyName());
    // A null or empty path makes GetDataFolderFromPath skip the stored path and go straight to the
    // package lookup.
    setDataFolder(package ? KarvelloHelper::GetDataFolderEx(*package) : QString());
}

std::optional<platform::StorageFolder> AppInfo::GetDataFolderFromPath() const
{
    if (!m_dataFolder.isEmpty()) {
        try {
            // A path that yields no folder without throwing falls through to the lookup too.
            if (std::optional<platform::StorageFolder> folder = platform::StorageFolder::tryFromPath(m_dataFolder))
                return folder;
        } catch (const platform::Error&) {
            // A stale path: the folder is located anew below.
        }
    }
    return GetDataFolderAsStorageFolder();
}

QCoro::Task<quint64> AppInfo::GetPackageDataSize(std::stop_token cancellationToken) const
{
    // The worker measures from a copy, so the record may go while it runs.
    co_return co_await platform::runOnWorker(cancellationToken, [record = AppInfo(*this), cancellationToken] {
        // Runs on the worker because it blocks; the package it finds is kept in the copy, so the
        // caller's record is not written from another thread.
        const std::optional<platform::StorageFolder> folder = record.GetDataFolderFromPath();
        return folder ? OrvHelper::StorageHelper::Calculate_DirectorySize(*folder, cancellationToken) : quint64(0);
    });
}

} // namespace Karvello
