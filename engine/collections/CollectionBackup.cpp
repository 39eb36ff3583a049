// One run that backs up several applications into a collection. The collection is built in a
// temporary folder beside its final place and put there only when at least one application was
// saved, the description is written and the archive holds every member; until then an older
// collection of the name stands as it was. A run that missed an application replaces no older
// collection that holds that application.
#include "AppsBackupCollection.h"
#include "MemberEntries.h"
#include "RunReport.h"

#include "engine/BackupFolderLock.h"
#include "engine/ErrorText.h"

#include "library/culture/CultureHelper.h"
#include "library/helpers/StorageHelperReCreate.h"
#include "library/helpers/zip/ExtractionPlan.h"
#include "library/helpers/zip/ZipFolder.h"
#include "library/helpers/zip/ZipPaths.h"

#include "platform/DeviceInfo.h"
#include "platform/SafeWrite.h"
#include "platform/Worker.h"

#include <algorithm>

namespace Karvello {

namespace {

using OrvHelper::Progresses::ProgressInfo;

// Whether replacing the older collection in `older` would lose a backup: it holds an application that
// the run was asked for and did not save. A description that cannot be read may hold any.
bool replacingLosesAMember(const platform::StorageFolder& older,
                           const std::vector<std::shared_ptr<AppInfoCached>>& asked, const AppsBackupCollection& made)
{
    const std::optional<platform::StorageFile> description = older.tryGetFile(AppsBackupCollection::AppsInfoFileName);
    if (!description)
        return false;
    AppsBackupCollectionPtr previous;
    try {
        previous = AppsBackupCollection::Load(*description);
    } catch (const platform::Error&) {
        return true;
    }
    const auto holds = [](const std::vector<MinAppBackupInfo>& members, const QString& familyName) {
        return std::ranges::any_of(members, [&](const MinAppBackupInfo& member) {
            return member.FamilyName.compare(familyName, Qt::CaseInsensitive) == 0;
        });
    };
    return std::ranges::any_of(asked, [&](const std::shared_ptr<AppInfoCached>& app) {
        return !holds(made.Apps, app->FamilyName()) && holds(previous->Apps, app->FamilyName());
    });
}

// What the run needs before its loop: made on a worker, so that its errors end the task.
struct Setup {
    platform::StorageFolder collections;
    std::shared_ptr<platform::AtomicFolder> building;
    platform::StorageFile zipFile;
    QString deviceName;
    QString deviceModel;
};

ProgressInfo backingUp(int saved, double count, const std::shared_ptr<AppInfoCached>& app)
{
    ProgressInfo info;
    info.Text = OrvHelper::CultureHelper::GetLocalizedString(
        QStringLiteral("BackingUpDataOf"), QStringLiteral("({0}/{1}) Backing up data of : \"{2}\""),
        {QString::number(saved + 1), QString::number(count), app->DisplayName()});
    info.Progress = saved;
    info.SuccessedProgress = saved;
    info.Count = count;
    info.Tag = app;
    return info;
}

ProgressInfo fixedStep(const QString& text)
{
    ProgressInfo info;
    info.Text = text;
    info.DoNotAllowCancel = true;
    return info;
}

QStringList memberPrefixes(const AppsBackupCollection& collection)
{
    QStringList prefixes;
    for (const MinAppBackupInfo& member : collection.Apps)
        prefixes << member.FolderName() + QLatin1Char('/');
    return prefixes;
}

} // namespace

QCoro::Task<std::optional<AppsBackupCollection::CollectionResult>>
AppsBackupCollection::CreatBackup(platform::StorageFolder BackupFolder,
                                  std::vector<std::shared_ptr<AppInfoCached>> appsList, QString backupName,
                                  platform::CompressionLevel CompressionLevel, std::stop_token cancellationToken,
                                  bool incloudeEmptyFolder, Progress prog)
{
    if (appsList.empty())
        co_return std::nullopt;
    // An application goes in once, however often it was given (favourites may name it in two cases).
    std::vector<std::shared_ptr<AppInfoCached>> once;
    for (std::shared_ptr<AppInfoCached>& app : appsList) {
        if (std::ranges::none_of(once, [&](const std::shared_ptr<AppInfoCached>& kept) {
                return MinAppBackupInfo::SameFolder(kept->FamilyName(), app->FamilyName());
            }))
            once.push_back(std::move(app));
    }
    appsList = std::move(once);
    const BackupFolderLock lock = co_await BackupFolderLock::take(BackupFolder);
    const double count = double(appsList.size());
    const QString folderName = OrvHelper::StorageHelper::CleanName(backupName);

    std::optional<Setup> setup = co_await platform::runOnWorker(std::stop_token(), [&]() -> std::optional<Setup> {
        std::optional<platform::StorageFolder> collections = GetOrCreateAppsBackupCollectionFolder(BackupFolder);
        if (!collections)
            return std::nullopt;
        auto building = std::make_shared<platform::AtomicFolder>(*collections, folderName);
        platform::StorageFile zipFile =
            building->folder().createFile(AppsDataZipFileName, platform::CreationCollisionOption::ReplaceExisting);
        return Setup{*collections, std::move(building), std::move(zipFile), platform::DeviceInfo::friendlyName(),
                     platform::DeviceInfo::systemProductName()};
    });
    if (!setup)
        co_return std::nullopt;

    auto collection = std::make_shared<AppsBackupCollection>();
    collection->setName(backupName);
    collection->setDateTimeUTC(DateTimeUtc::now());
    collection->setDeviceName(setup->deviceName);
    collection->setDeviceModel(setup->deviceModel);
    CollectionResult res;
    res.Result = collection;
    res.Count = count;
    res.Success = true;
    int pr = 0;
    RunReport report;
    const platform::StorageFile zipFile = setup->zipFile;

    for (const std::shared_ptr<AppInfoCached>& app : appsList) {
        if (cancellationToken.stop_requested())
            break;
        bool leave = false;
        try {
            if (prog)
                prog(backingUp(pr, count, app));
            // The worker looks up a copy: the record itself belongs to the interface thread.
            const std::optional<platform::StorageFolder> dataFolder = co_await platform::runOnWorker(
                std::stop_token(), [copy = AppInfoCached(*app)] { return copy.GetDataFolderAsStorageFolder(); });
            if (!dataFolder) {
                report.missingDataFolder(*app);
                continue;
            }
            const QString prefix = MinAppBackupInfo::GetAppFolderName(app->FamilyName()) + QLatin1Char('/');
            bool complete = false;
            std::exception_ptr refused;
            try {
                co_await OrvHelper::ZipHelper::ZipFolderAsync(
                    *dataFolder, zipFile, prefix, CompressionLevel, OrvHelper::ZipHelper::DefaultBufferSize,
                    cancellationToken, false, incloudeEmptyFolder,
                    [&](platform::ZipArchive& archive) {
                        try {
                            OrvHelper::ZipHelper::CheckGivesBack(archive, prefix, *dataFolder);
                            complete = true;
                        } catch (const platform::Error&) {
                            refused = std::current_exception();
                        }
                    },
                    {});
            } catch (const platform::OperationCanceledError&) {
                // The token was set before the archive was opened: nothing of this application went in.
            }
            // A member that an archive cannot give back as it is goes out again, and fails.
            if (refused) {
                co_await platform::runOnWorker(std::stop_token(), [&] { MemberEntries::removeAll(zipFile, prefix); });
                std::rethrow_exception(refused);
            }
            if (complete) {
                if (!incloudeEmptyFolder)
                    co_await platform::runOnWorker(std::stop_token(),
                                                   [&] { MemberEntries::ensurePresent(zipFile, prefix); });
                collection->Apps.push_back(MinAppBackupInfo::FromAppInfoCached(*app));
                ++pr;
                continue;
            }
            leave = true;
            if (pr > 0) {
                if (prog)
                    prog(fixedStep(OrvHelper::CultureHelper::getLocalizedString(QStringLiteral("Canceling"),
                                                                                QStringLiteral("Canceling..."))));
                co_await platform::runOnWorker(std::stop_token(), [&] { MemberEntries::removeAll(zipFile, prefix); });
            }
        } catch (...) {
            res.setException(std::current_exception());
            if (!(cancellationToken.stop_requested() && pr == 0))
                report.backupError(*app, std::current_exception());
        }
        if (leave)
            break;
    }

    const bool canceled = cancellationToken.stop_requested();
    std::optional<platform::StorageFolder> placed;
    if (pr > 0) {
        if (canceled)
            report.canceled();
        if (prog)
            prog(fixedStep(OrvHelper::CultureHelper::getLocalizedString(QStringLiteral("SavingBackupInfo"),
                                                                        QStringLiteral("Saving backup info..."))));
        try {
            placed = co_await platform::runOnWorker(std::stop_token(), [&]() -> std::optional<platform::StorageFolder> {
                // A run that missed an application must not lose that application's backup in an older
                // collection of the name: the older one then stays whole, and the run fails.
                if (pr < count) {
                    const std::optional<platform::StorageFolder> older = setup->collections.tryGetFolder(folderName);
                    if (older && replacingLosesAMember(*older, appsList, *collection))
                        return std::nullopt;
                }
                const platform::StorageFile description = setup->building->folder().createFile(
                    AppsInfoFileName, platform::CreationCollisionOption::ReplaceExisting);
                collection->Save(description);
                MemberEntries::checkHolds(zipFile, memberPrefixes(*collection));
                return setup->building->commit();
            });
        } catch (...) {
            res.setException(std::current_exception());
            report.saveError(std::current_exception());
        }
    } else if (canceled) {
        if (prog)
            prog(fixedStep(OrvHelper::CultureHelper::getLocalizedString(QStringLiteral("Canceling"),
                                                                        QStringLiteral("Canceling..."))));
        // Nothing was saved: the run leaves no trace, not even its report.
        report.clear();
    }

    if (!placed) {
        // No collection was made: an older one of the name stays, and the result says so.
        res.Success = false;
        res.Result = nullptr;
    }
    if (!report.isEmpty()) {
        try {
            co_await platform::runOnWorker(std::stop_token(), [&] {
                // Without a new collection, the report goes into the older one, or into a folder of
                // its own that the listings pass over, having no description.
                const platform::StorageFolder target =
                    placed
                        ? *placed
                        : setup->collections.createFolder(folderName, platform::CreationCollisionOption::OpenIfExists);
                report.writeTo(target);
            });
        } catch (...) {
            if (placed)
                res.Msg = Helper::ErrorMessage(std::current_exception()).value_or(QString());
            else
                res.setException(std::current_exception());
        }
    }

    co_await platform::runOnWorker(std::stop_token(), [&] { setup->building.reset(); });
    res.SuccessedProgress = pr;
    co_return res;
}

} // namespace Karvello
