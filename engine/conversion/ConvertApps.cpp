// The run of a conversion: for each application of the set, a backup of the folder layout built aside
// and put in place only once both "AppData.zip" and "AppInfo.txt" are written, so that a failed or
// cancelled application leaves nothing, and an older backup of the same name stands until then.
#include "ConversionSteps.h"

#include "engine/BackupFolderLock.h"
#include "engine/Packages.h"

#include "library/helpers/StorageHelperReCreate.h"
#include "library/helpers/zip/ExtractionPlan.h"
#include "library/helpers/zip/ZipPaths.h"
#include "library/helpers/zip/ZipRezip.h"

#include "platform/SafeWrite.h"

namespace Karvello::ZelvrantConvert::Helper {

namespace {

// The record of a converted application: its names from the set, or from the installed package when
// there is one; the set's creation date.
AppBackupInfoPtr describe(const DataBackupInfo& app, const DateTimeUtc& creationDate)
{
    auto record = std::make_shared<AppBackupInfo>();
    record->setDisplayName(app.DisplayName);
    record->setFamilyName(app.FamilyName);
    record->setFullName(app.PackageId);
    record->setDateTimeUTC(creationDate);
    const std::optional<platform::Package> package = app.FamilyName.endsWith(QLatin1Char('}'))
                                                         ? KarvelloHelper::GetPackageByName(app.FamilyName)
                                                         : KarvelloHelper::GetPackageByFamilyName(app.FamilyName);
    if (package) {
        record->setFamilyName(package->id.familyName);
        // A package without an installed location is no legacy one.
        const std::optional<QString> location = KarvelloHelper::GetInstalledLocation(*package);
        record->setIsLegacyApp(location && KarvelloHelper::IsLegacyLocation(*location));
        record->setInstalledPackage(package);
    }
    record->setBackupName(record->GenBackupNameFromDate());
    return record;
}

// The application's folder in the backup folder, made for this backup: it goes again when the backup
// was not put in place and nothing else came into it.
class AppFolder {
public:
    AppFolder(const AppBackupInfo& record, const platform::StorageFolder& backupFolder)
    {
        const QString name = record.FolderName();
        checkFolderName(name, backupFolder.path());
        m_existed = backupFolder.tryGetItem(name).has_value();
        m_folder = record.GetOrCreateAppBackupFolder(backupFolder);
    }
    ~AppFolder()
    {
        if (m_existed || m_kept || !m_folder)
            return;
        try {
            if (m_folder->items().empty())
                m_folder->deleteItem(platform::StorageDeleteOption::PermanentDelete);
        } catch (const platform::Error&) {
            // An empty folder left behind holds no data and misleads no listing.
        }
    }
    AppFolder(const AppFolder&) = delete;
    AppFolder& operator=(const AppFolder&) = delete;

    const platform::StorageFolder& folder() const { return *m_folder; }
    void keep() { m_kept = true; }

private:
    std::optional<platform::StorageFolder> m_folder;
    bool m_existed = false;
    bool m_kept = false;
};

// The backup of one application; none when the token was set during the copy.
AppBackupInfoPtr convertApp(const DataBackupInfo& app, platform::ZipArchive& archive,
                            const platform::StorageFolder& mainBackupFolder, const DateTimeUtc& creationDate,
                            std::stop_token token)
{
    const QString itemPath = appFolderInArchive(app, archive, mainBackupFolder.path());
    AppBackupInfoPtr record = describe(app, creationDate);
    AppFolder appFolder(*record, mainBackupFolder);
    platform::AtomicFolder backup(appFolder.folder(), OrvHelper::StorageHelper::CleanName(record->BackupName()));
    const platform::StorageFile zipFile = backup.folder().createFile(AppInfoCached::AppDataZipFileName);
    OrvHelper::ZipHelper::RezipEntryToFile(archive, itemPath, zipFile, QString(), platform::CompressionLevel::Fastest,
                                           OrvHelper::ZipHelper::DefaultBufferSize, token, true, false);
    if (token.stop_requested())
        return nullptr;
    // The new archive must restore as it stands: no name that storage refuses, no two on one path.
    platform::ZipArchive made(zipFile, platform::ZipArchiveMode::Read);
    const OrvHelper::ZipHelper::ExtractionPlan plan(made, QString(), true, std::nullopt,
                                                    OrvHelper::ZipHelper::Destination::Empty);
    made.close();
    record->JsonSerialize(backup.folder(), AppInfoCached::AppInfoFileName);
    record->setAppBackupDataFolder(backup.commit());
    appFolder.keep();
    return record;
}

} // namespace

ConvertResult convertApps(const std::vector<DataBackupInfo>& apps, const platform::StorageFile& dataZip,
                          const platform::StorageFolder& mainBackupFolder, const DateTimeUtc& creationDate,
                          int appsCount, const QString& errorReportFileName, std::stop_token cancellationToken,
                          const Progress& progress)
{
    const BackupFolderLock lock(mainBackupFolder);
    ConvertResult result;
    int prog = 0;
    int progDone = 0;
    ErrorReportFile errorReport(mainBackupFolder, errorReportFileName);
    platform::ZipArchive archive(dataZip, platform::ZipArchiveMode::Read);
    for (const DataBackupInfo& app : apps) {
        if (cancellationToken.stop_requested())
            break;
        ++prog;
        report(progress, app.DisplayName, prog, progDone, appsCount);
        try {
            AppBackupInfoPtr made = convertApp(app, archive, mainBackupFolder, creationDate, cancellationToken);
            if (!made)
                break;
            ++progDone;
            result.Result.push_back(std::move(made));
        } catch (...) {
            errorReport.append(app, std::current_exception());
        }
    }
    archive.close();

    const bool canceled = cancellationToken.stop_requested();
    report(progress, text(canceled ? QStringLiteral("OperationCanceled") : QStringLiteral("OperationFinished")), prog,
           progDone, appsCount);
    result.Success = true;
    result.ResultString = QStringLiteral("OperationFinished");
    result.SuccessedProgress = progDone;
    result.Count = appsCount;
    return result;
}

ConvertResult _ConvertToKarvelloBackupInfo(const std::vector<DataBackupInfo>& apps,
                                           const platform::StorageFile& dataZip,
                                           const platform::StorageFolder& mainBackupFolder,
                                           const QDateTime& CreationDateLocal, std::optional<int> _appsCount,
                                           const QString& errorReportFileName, std::stop_token cancellationToken,
                                           const Progress& progress)
{
    return convertApps(apps, dataZip, mainBackupFolder, instant(CreationDateLocal, dataZip.path()),
                       _appsCount.value_or(int(apps.size())), errorReportFileName, cancellationToken, progress);
}

} // namespace Karvello::ZelvrantConvert::Helper
