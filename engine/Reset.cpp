// Resetting an application: emptying its data folder.
#include "AppInfo.h"
#include "BackupFolderLock.h"
#include "BackupFolderPlace.h"

#include "library/helpers/StorageHelperCopy.h"

#include "platform/Worker.h"

namespace Karvello {

// Empties the folder by deleting its items one by one and keeps the folder itself, so a restore
// can extract into it afterwards. Failures come back in the result, not as exceptions, and what
// was deleted before a failure stays deleted.
QCoro::Task<AppInfoCached::RestoreResult>
AppInfoCached::ResetData(std::optional<platform::StorageFolder> dataFolder) const
{
    RestoreResult res;
    if (!dataFolder) {
        res.ResultString = QStringLiteral("Cannot_GetDataFolder");
        co_return res;
    }
    try {
        const BackupFolderLock lock = co_await BackupFolderLock::ofSettings();
        co_await platform::runOnWorker(std::stop_token(), [folder = *dataFolder] {
            // This has to come before the first deletion, which is permanent; when it throws, the
            // folder is still as it was.
            BackupFolderPlace::checkApartFromData(folder);
            for (const platform::StorageFolder::Item& item : folder.items()) {
                if (const auto* subfolder = std::get_if<platform::StorageFolder>(&item))
                    OrvHelper::StorageHelper::DeleteItemsAsync(*subfolder,
                                                               platform::StorageDeleteOption::PermanentDelete);
                else
                    std::get<platform::StorageFile>(item).deleteItem(platform::StorageDeleteOption::PermanentDelete);
            }
        });
        res.Success = true;
    } catch (...) {
        res.ResultString = QStringLiteral("Exception_ResetData");
        res.setException(std::current_exception());
    }
    co_return res;
}

// Finds the folder from the record's path and leaves the emptying to the base method, which also
// answers for a folder that was not found with Cannot_GetDataFolder.
QCoro::Task<AppInfoCached::RestoreResult> AppInfo::ResetData() const
{
    // The worker reads a copy: the record may change on its own thread meanwhile.
    std::optional<platform::StorageFolder> dataFolder =
        co_await platform::runOnWorker(std::stop_token(), [copy = *this] { return copy.GetDataFolderFromPath(); });
    co_return co_await AppInfoCached::ResetData(std::move(dataFolder));
}

} // namespace Karvello
