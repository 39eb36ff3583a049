// Backing up one application's data folder, in the single-file layout (one archive with the data under
// "AppData/" and the description entry "AppInfo.txt") or the folder layout (a folder holding
// "AppData.zip" and "AppInfo.txt").
#include "AppBackupInfo.h"
#include "AppInfo.h"
#include "BackupFolderLock.h"

#include "library/helpers/StorageHelperLookup.h"
#include "library/helpers/StorageHelperReCreate.h"
#include "library/helpers/StorageHelperSize.h"
#include "library/helpers/StreamHelper.h"
#include "library/helpers/zip/ExtractionPlan.h"
#include "library/helpers/zip/ZipFolder.h"
#include "library/helpers/zip/ZipText.h"

#include "platform/SafeWrite.h"
#include "platform/Worker.h"

namespace Karvello {

namespace {

using BackupResult = OrvHelper::Progresses::TaskResult<AppBackupInfoPtr>;

const QString cannotGetDataFolder = QStringLiteral("Cannot_GetDataFolder");

AppBackupInfoPtr newDescription(const AppInfoCached& app, const QString& backupName)
{
    auto backupInfo = std::make_shared<AppBackupInfo>(app, backupName, DateTimeUtc::now(), std::nullopt);
    backupInfo->SetCurrentDeviceInfo();
    return backupInfo;
}

// A clean name that can name a file: the safe-write routine would refuse the others.
QString cleanBackupName(const QString& backupName)
{
    const QString name = OrvHelper::StorageHelper::CleanName(backupName);
    platform::checkName(name);
    return name;
}

} // namespace

std::optional<platform::StorageFolder>
AppInfoCached::GetOrCreateAppBackupFolder(const platform::StorageFolder& backupFolder) const
{
    const QString name = GetAppBackupFolderName(FamilyName());
    if (name.isEmpty())
        return std::nullopt;
    return backupFolder.createFolder(name, platform::CreationCollisionOption::OpenIfExists);
}

std::optional<platform::StorageFolder>
AppInfoCached::GetAppBackupFolder(const platform::StorageFolder& backupFolder) const
{
    const QString name = GetAppBackupFolderName(FamilyName());
    if (name.isEmpty())
        return std::nullopt;
    return OrvHelper::StorageHelper::TryGetFolderAsync(backupFolder, name);
}

std::optional<platform::StorageFolder> AppInfoCached::GetAppBackupFolder(const platform::StorageFolder& backupFolder,
                                                                         const QString& familyName)
{
    return OrvHelper::StorageHelper::TryGetFolderAsync(backupFolder, GetAppBackupFolderName(familyName));
}

QCoro::Task<BackupResult> AppInfoCached::BackupData_Ex(std::optional<platform::StorageFolder> dataFolder,
                                                       platform::StorageFile zipFile, QString backupName,
                                                       platform::CompressionLevel CompressionLevel,
                                                       std::stop_token cancellationToken, bool incloudeEmptyFolder,
                                                       bool backupToSingleFile) const
{
    BackupResult res;
    if (!dataFolder) {
        res.ResultString = cannotGetDataFolder;
        co_return res;
    }
    // The worker and the completion work on a copy, so that this record may go while they run.
    const AppInfoCached app(*this);
    try {
        // Set only when the whole data folder went in uncancelled.
        AppBackupInfoPtr backupInfo;
        if (backupToSingleFile) {
            co_await OrvHelper::ZipHelper::ZipFolderAsync(
                *dataFolder, zipFile, AppDataName + QLatin1Char('/'), CompressionLevel,
                OrvHelper::StreamHelper::DefaultBufferSize, cancellationToken, false, incloudeEmptyFolder,
                [&](platform::ZipArchive& archive) {
                    OrvHelper::ZipHelper::CheckGivesBack(archive, AppDataName + QLatin1Char('/'), *dataFolder);
                    AppBackupInfoPtr made = newDescription(app, backupName);
                    made->setIsSingleFile(true);
                    OrvHelper::ZipHelper::AddTextAsFile(archive, AppInfoFileName, made->JsonSerialize(),
                                                        CompressionLevel);
                    backupInfo = std::move(made);
                },
                {});
        } else {
            bool complete = false;
            co_await OrvHelper::ZipHelper::ZipFolderAsync(
                *dataFolder, zipFile, QString(), CompressionLevel, OrvHelper::StreamHelper::DefaultBufferSize,
                cancellationToken, false, incloudeEmptyFolder,
                [&](platform::ZipArchive& archive) {
                    OrvHelper::ZipHelper::CheckGivesBack(archive, QString(), *dataFolder);
                    complete = true;
                },
                {});
            if (complete) {
                backupInfo = co_await platform::runOnWorker(std::stop_token(), [&] {
                    const std::optional<platform::StorageFolder> backupFolder = zipFile.parent();
                    if (!backupFolder)
                        throw platform::Error(platform::ErrorKind::WrongType,
                                              QStringLiteral("The archive has no folder"), zipFile.path());
                    AppBackupInfoPtr made = newDescription(app, backupName);
                    made->JsonSerialize(*backupFolder, AppInfoFileName);
                    made->setAppBackupDataFolder(backupFolder);
                    return made;
                });
            }
        }
        if (backupInfo) {
            res.Result = backupInfo;
            res.Result->setZipFileSize(OrvHelper::StorageHelper::GetFileSize(zipFile));
            res.Success = true;
        }
    } catch (...) {
        res.setException(std::current_exception());
    }
    co_return res;
}

QCoro::Task<BackupResult> AppInfoCached::BackupData(std::optional<platform::StorageFolder> dataFolder,
                                                    platform::StorageFile zipFile, QString backupName,
                                                    platform::CompressionLevel CompressionLevel,
                                                    std::stop_token cancellationToken, bool incloudeEmptyFolder) const
{
    co_return co_await BackupData_Ex(std::move(dataFolder), std::move(zipFile), std::move(backupName), CompressionLevel,
                                     cancellationToken, incloudeEmptyFolder, false);
}

QCoro::Task<AppInfo::BackupResult>
AppInfo::BackupDataInBackupFolder(platform::StorageFolder BackupFolder, QString backupName,
                                  platform::CompressionLevel CompressionLevel, std::stop_token cancellationToken,
                                  bool incloudeEmptyFolder, bool backupToSingleFile) const
{
    const AppInfo app(*this);
    const BackupFolderLock lock = co_await BackupFolderLock::take(BackupFolder);
    const std::optional<platform::StorageFolder> appBackupFolder =
        co_await platform::runOnWorker(std::stop_token(), [&] { return app.GetOrCreateAppBackupFolder(BackupFolder); });
    if (!appBackupFolder)
        throw platform::Error(platform::ErrorKind::InvalidName,
                              QStringLiteral("The application has no folder name: ") + FamilyName(),
                              BackupFolder.path());
    co_return co_await BackupData(*appBackupFolder, std::move(backupName), CompressionLevel, cancellationToken,
                                  incloudeEmptyFolder, backupToSingleFile);
}

QCoro::Task<AppInfo::BackupResult> AppInfo::BackupData(platform::StorageFolder appBackupFolder, QString backupName,
                                                       platform::CompressionLevel CompressionLevel,
                                                       std::stop_token cancellationToken, bool incloudeEmptyFolder,
                                                       bool backupToSingleFile) const
{
    const AppInfo app(*this);
    const BackupFolderLock lock = co_await BackupFolderLock::take(appBackupFolder.parent());
    const QString name = cleanBackupName(backupName);
    // The temporaries are made here, so that an error in making them ends the task, as creating the
    // backup's files would; once made, they go unless the backup was complete.
    if (backupToSingleFile) {
        auto atomic = co_await platform::runOnWorker(std::stop_token(), [&] {
            return std::make_shared<platform::AtomicFile>(appBackupFolder, name + QStringLiteral(".zip"));
        });
        BackupResult res = co_await app.BackupData(atomic->file(), backupName, CompressionLevel, cancellationToken,
                                                   incloudeEmptyFolder, true);
        if (res.Success) {
            try {
                platform::StorageFile placed =
                    co_await platform::runOnWorker(std::stop_token(), [&] { return atomic->commit(); });
                res.Result->setBackupFile(placed);
            } catch (...) {
                res.Result = nullptr;
                res.setException(std::current_exception());
            }
        }
        co_await platform::runOnWorker(std::stop_token(), [&] { atomic.reset(); });
        co_return res;
    }

    auto atomic = co_await platform::runOnWorker(std::stop_token(), [&] {
        auto made = std::make_shared<platform::AtomicFolder>(appBackupFolder, name);
        made->folder().createFile(AppDataZipFileName);
        return made;
    });
    const std::optional<platform::StorageFile> zipFile = atomic->folder().tryGetFile(AppDataZipFileName);
    BackupResult res =
        co_await app.BackupData(*zipFile, backupName, CompressionLevel, cancellationToken, incloudeEmptyFolder, false);
    if (res.Success) {
        try {
            platform::StorageFolder placed =
                co_await platform::runOnWorker(std::stop_token(), [&] { return atomic->commit(); });
            res.Result->setAppBackupDataFolder(placed);
        } catch (...) {
            res.Result = nullptr;
            res.setException(std::current_exception());
        }
    }
    co_await platform::runOnWorker(std::stop_token(), [&] { atomic.reset(); });
    co_return res;
}

QCoro::Task<AppInfo::BackupResult> AppInfo::BackupData(platform::StorageFile zipFile, QString backupName,
                                                       platform::CompressionLevel CompressionLevel,
                                                       std::stop_token cancellationToken, bool incloudeEmptyFolder,
                                                       bool backupToSingleFile) const
{
    const AppInfo app(*this);
    std::optional<platform::StorageFolder> dataFolder =
        co_await platform::runOnWorker(std::stop_token(), [&] { return app.GetDataFolderFromPath(); });
    if (!dataFolder) {
        BackupResult res;
        res.ResultString = cannotGetDataFolder;
        co_return res;
    }
    co_return co_await app.BackupData_Ex(std::move(dataFolder), std::move(zipFile), std::move(backupName),
                                         CompressionLevel, cancellationToken, incloudeEmptyFolder, backupToSingleFile);
}

} // namespace Karvello
