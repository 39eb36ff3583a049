// Restoring a backup over an application's data folder.
#include "AppBackupInfo.h"
#include "AppInfo.h"
#include "BackupFolderLock.h"
#include "BackupFolderPlace.h"
#include "EngineHost.h"
#include "RestoreChecks.h"
#include "RestorePlan.h"

#include "library/helpers/StorageHelperLookup.h"
#include "library/helpers/zip/ZipEntries.h"
#include "library/helpers/zip/ZipPaths.h"
#include "library/helpers/zip/ZipRead.h"

#include "platform/Worker.h"

namespace Karvello {

namespace {

// The ResultString values for a missing input. ResetData answers a missing folder with the same
// Cannot_GetDataFolder, so callers see one value whichever method refuses.
const QString cannotGetDataFolder = QStringLiteral("Cannot_GetDataFolder");
const QString cannotGetZipFile = QStringLiteral("Cannot_GetZipFile");

} // namespace

// Finds the archive of this backup, or none. A single-file record takes the listed file, or else
// looks for ZipFileName() in the backup folder; the other kinds look for a fixed name in their own
// folder. It touches the disk, so the coroutines below run it on a worker.
std::optional<platform::StorageFile> AppBackupInfo::GetZipFile()
{
    if (m_isSingleFile) {
        // A listed archive is acted on as it was found, whatever its name.
        if (m_backupFile)
            return platform::fileExists(m_backupFile->path()) ? m_backupFile : std::nullopt;
        if (!m_appBackupDataFolder) {
            // The folder found is kept in the record, so later calls do not ask for it again.
            if (const std::optional<platform::StorageFolder> backupFolder =
                    EngineHost::current().BackupFolder_Storage())
                m_appBackupDataFolder = GetAppBackupFolder(*backupFolder);
        }
        if (!m_appBackupDataFolder)
            return std::nullopt;
        return OrvHelper::StorageHelper::TryGetFileAsync(*m_appBackupDataFolder, ZipFileName());
    }
    // No folder is looked up for this kind: it must have been set before, or there is no archive
    // to find.
    if (!m_appBackupDataFolder)
        return std::nullopt;
    return OrvHelper::StorageHelper::TryGetFileAsync(
        *m_appBackupDataFolder, m_isMinAppBackupInfo ? QStringLiteral("AppsData.zip") : AppDataZipFileName);
}

// The path inside the archive as the record's flags give it, without opening the archive. None
// stands for the whole archive. The m_isMinAppBackupInfo test comes first, so a record with both
// flags set uses its folder name and not AppDataName.
std::optional<QString> AppBackupInfo::_getfolderPathInZipFile() const
{
    if (m_isMinAppBackupInfo)
        return FolderName() + OrvHelper::ZipHelper::ZipDirectorySeparatorChar;
    if (m_isSingleFile)
        return AppDataName + OrvHelper::ZipHelper::ZipDirectorySeparatorChar;
    return std::nullopt;
}

// Unlike _getfolderPathInZipFile, this asks the archive itself where the data lies, except for an
// m_isMinAppBackupInfo record. Success only says that the lookup worked: Result may still be none
// or empty. The record must outlive the task, since the worker uses it through this.
QCoro::Task<OrvHelper::Progresses::TaskResult<std::optional<QString>>> AppBackupInfo::get_folderPathInZipFile()
{
    OrvHelper::Progresses::TaskResult<std::optional<QString>> res;
    try {
        std::optional<platform::StorageFile> zipFile =
            co_await platform::runOnWorker(std::stop_token(), [this] { return GetZipFile(); });
        if (!zipFile) {
            res.ResultString = cannotGetZipFile;
            co_return res;
        }
        // This path comes from the record alone, yet the archive had to be found above for it to
        // be given.
        if (m_isMinAppBackupInfo)
            res.Result = _getfolderPathInZipFile();
        else
            res.Result = co_await platform::runOnWorker(std::stop_token(),
                                                        [file = *zipFile] { return DataPathInArchive(file); });
        res.Success = true;
    } catch (...) {
        res.setException(std::current_exception());
    }
    co_return res;
}

// Sets the flag from what the archive holds. When the lookup fails, the flag keeps its old value
// and the failure is passed on. GetZipFile reads the same flag, so a change here also changes
// where the next call looks for the archive.
QCoro::Task<AppInfoCached::RestoreResult> AppBackupInfo::set_isSingleFile()
{
    const auto path = co_await get_folderPathInZipFile();
    RestoreResult res;
    if (!path.Success) {
        res.ResultString = path.ResultString;
        res.setException(path.Exception());
        co_return res;
    }
    // A path such as "AppData/" gives true; none or an empty path gives false, and so does any
    // path when m_isMinAppBackupInfo is set.
    m_isSingleFile = path.Result.has_value() && !path.Result->isEmpty() && !m_isMinAppBackupInfo;
    res.Result = m_isSingleFile;
    res.Success = true;
    co_return res;
}

// Finds both the archive and the data folder itself. The archive is looked for first, so when both
// are missing the result names the archive.
QCoro::Task<AppInfoCached::RestoreResult> AppBackupInfo::RestoreData(std::stop_token cancellationToken)
{
    std::optional<platform::StorageFile> zipFile =
        co_await platform::runOnWorker(std::stop_token(), [this] { return GetZipFile(); });
    if (!zipFile)
        co_return AppInfoCached::FailedWith(cannotGetZipFile);
    std::optional<platform::StorageFolder> dataFolder =
        co_await platform::runOnWorker(std::stop_token(), [this] { return GetDataFolderAsStorageFolder(); });
    if (!dataFolder)
        co_return AppInfoCached::FailedWith(cannotGetDataFolder);
    // The path follows the flags, not the archive's content, so m_isSingleFile has to be right
    // before a restore starts. Calling set_isSingleFile is one way to settle it.
    co_return co_await AppInfoCached::RestoreData(std::move(dataFolder), std::move(zipFile), _getfolderPathInZipFile(),
                                                  cancellationToken);
}

// The same restore into a folder that the caller chose. The folder is tested first, which saves
// the search for the archive when there is nowhere to restore to.
QCoro::Task<AppInfoCached::RestoreResult> AppBackupInfo::RestoreData(std::optional<platform::StorageFolder> dataFolder,
                                                                     std::stop_token cancellationToken)
{
    if (!dataFolder)
        co_return AppInfoCached::FailedWith(cannotGetDataFolder);
    std::optional<platform::StorageFile> zipFile =
        co_await platform::runOnWorker(std::stop_token(), [this] { return GetZipFile(); });
    if (!zipFile)
        co_return AppInfoCached::FailedWith(cannotGetZipFile);
    co_return co_await AppInfoCached::RestoreData(std::move(dataFolder), std::move(zipFile), _getfolderPathInZipFile(),
                                                  cancellationToken);
}

// The restore that the other overloads end in: check the archive, empty the data folder, extract.
// The order is what protects the data, because the emptying cannot be undone. Failures, a
// cancellation included, are returned in the result and not thrown.
QCoro::Task<AppInfoCached::RestoreResult> AppInfoCached::RestoreData(std::optional<platform::StorageFolder> dataFolder,
                                                                     std::optional<platform::StorageFile> zipFile,
                                                                     std::optional<QString> folderPathInZipFile,
                                                                     std::stop_token cancellationToken) const
{
    if (!zipFile)
        co_return AppInfoCached::FailedWith(cannotGetZipFile);
    if (!dataFolder)
        co_return AppInfoCached::FailedWith(cannotGetDataFolder);
    RestoreResult res;
    // None and an empty path mean the same from here on: the whole archive.
    const QString itemPath = folderPathInZipFile.value_or(QString());
    try {
        // Held until the try block ends, so check, reset and extraction all run under it.
        // ResetData takes this lock again inside, so it has to allow being taken twice within one
        // restore.
        const BackupFolderLock lock = co_await BackupFolderLock::ofSettings();
        // Nothing is deleted until the archive is known to restore: a backup of an empty data folder has
        // nothing under "AppData/", while any other folder asked for must be there.
        const bool requireEntries =
            !itemPath.isEmpty() &&
            itemPath.compare(AppDataName + OrvHelper::ZipHelper::ZipDirectorySeparatorChar, Qt::CaseInsensitive) != 0;
        // The archive stays open from its check to the end of the extraction: what is extracted is
        // what was checked, whatever happens to the file's name meanwhile.
        std::shared_ptr<RestorePlan::Checked> checked =
            co_await platform::runOnWorker(cancellationToken, [=, folder = *dataFolder, file = *zipFile] {
                // Both folder checks run before the archive is opened: emptying a folder that
                // holds the archive would delete the very backup being restored.
                RestoreChecks::checkNotInside(folder, file);
                BackupFolderPlace::checkApartFromData(folder);
                // For "AppData/" in any letter case, and for an empty path, requireEntries is
                // false and an archive without matching entries passes; for "Other/" it is true
                // and such an archive is refused.
                return RestorePlan::check(file, itemPath, requireEntries, folder, cancellationToken);
            });
        // From here the old data is being deleted. The reset gets no token, so a stop requested
        // now takes effect only in the extraction, with the folder already emptied. A failed reset
        // is returned as it is, with its own ResultString, and nothing is extracted.
        RestoreResult reset = co_await ResetData(dataFolder);
        if (!reset.Success)
            co_return reset;
        // The caller's token goes to the extraction and an empty one to the worker, so a stop
        // during this step is handled by extract and then turned into an error by the test below.
        // The lambda refers to locals of this coroutine, so it must be awaited to its end.
        co_await platform::runOnWorker(std::stop_token(), [&, folder = *dataFolder] {
            RestorePlan::extract(*checked, folder, cancellationToken);
        });
        // The extraction stops quietly when cancelled: a partial restore is no success.
        if (cancellationToken.stop_requested())
            throw platform::OperationCanceledError();
        res.Success = true;
    } catch (...) {
        res.setException(std::current_exception());
    }
    co_return res;
}

// Finds the data folder on a worker and passes it on untested; the overload above answers for a
// missing one.
QCoro::Task<AppInfoCached::RestoreResult> AppInfoCached::RestoreData(std::optional<platform::StorageFile> zipFile,
                                                                     std::optional<QString> folderPathInZipFile,
                                                                     std::stop_token cancellationToken) const
{
    std::optional<platform::StorageFolder> dataFolder =
        co_await platform::runOnWorker(std::stop_token(), [this] { return GetDataFolderAsStorageFolder(); });
    co_return co_await RestoreData(std::move(dataFolder), std::move(zipFile), std::move(folderPathInZipFile),
                                   cancellationToken);
}

// Differs from the base method in where the folder comes from: GetDataFolderFromPath instead of
// GetDataFolderAsStorageFolder.
QCoro::Task<AppInfoCached::RestoreResult> AppInfo::RestoreData(std::optional<platform::StorageFile> zipFile,
                                                               std::optional<QString> folderPathInZipFile,
                                                               std::stop_token cancellationToken) const
{
    std::optional<platform::StorageFolder> dataFolder =
        co_await platform::runOnWorker(std::stop_token(), [this] { return GetDataFolderFromPath(); });
    co_return co_await AppInfoCached::RestoreData(std::move(dataFolder), std::move(zipFile),
                                                  std::move(folderPathInZipFile), cancellationToken);
}

// For an archive whose layout the caller does not know: the path of the data is read from the
// archive before the restore proper.
QCoro::Task<AppInfoCached::RestoreResult>
AppInfoCached::RestoreData_Ex(std::optional<platform::StorageFolder> dataFolder,
                              std::optional<platform::StorageFile> zipFile, std::stop_token cancellationToken) const
{
    std::optional<QString> path;
    // With either input missing there is nothing to read; RestoreData then names the missing one
    // in its result.
    if (zipFile && dataFolder) {
        try {
            path = co_await platform::runOnWorker(cancellationToken,
                                                  [file = *zipFile] { return AppBackupInfo::DataPathInArchive(file); });
        } catch (...) {
            // An error while reading the archive is returned here, before the data folder has been
            // touched.
            RestoreResult res;
            res.setException(std::current_exception());
            co_return res;
        }
    }
    co_return co_await RestoreData(std::move(dataFolder), std::move(zipFile), std::move(path), cancellationToken);
}

} // namespace Karvello
