// Deleting a backup of the single-file or the folder layout.
#include "AppBackupInfo.h"

#include "platform/Worker.h"

namespace Karvello {

QCoro::Task<AppInfoCached::RestoreResult> AppBackupInfo::DeleteBackupData()
{
    RestoreResult res;
    if (m_isMinAppBackupInfo)
        co_return res;
    try {
        res.Success = co_await platform::runOnWorker(std::stop_token(), [this] {
            if (m_isSingleFile) {
                const std::optional<platform::StorageFile> zipFile = GetZipFile();
                if (!zipFile)
                    return false;
                zipFile->deleteItem(platform::StorageDeleteOption::PermanentDelete);
                return true;
            }
            if (!m_appBackupDataFolder)
                return false;
            m_appBackupDataFolder->deleteItem(platform::StorageDeleteOption::PermanentDelete);
            return true;
        });
    } catch (...) {
        res.setException(std::current_exception());
    }
    co_return res;
}

} // namespace Karvello
