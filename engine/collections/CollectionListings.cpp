// Reading the collections back: every collection, or every member as a backup record of its
// application. A description that cannot be read does not hide the others: the walk goes on, and the
// task ends with the first such error once every good one has been reported.
#include "AppsBackupCollection.h"

#include "library/helpers/StorageHelperLookup.h"

#include "platform/SafeWrite.h"
#include "platform/Worker.h"

#include <algorithm>
#include <exception>

namespace Karvello {

namespace {

struct Walk {
    std::stop_token cancellationToken;
    // The first item that could not be read; the walk goes on past it.
    std::exception_ptr firstError;

    // Runs one step; a storage error is kept (the first one only) and answers false.
    template <typename Step> bool attempt(Step step)
    {
        try {
            step();
            return true;
        } catch (const platform::OperationCanceledError&) {
            throw;
        } catch (const platform::Error&) {
            if (!firstError)
                firstError = std::current_exception();
            return false;
        }
    }

    // Calls visit with each collection folder and its description, in the platform's order, until
    // the token is set.
    template <typename Visit> void collections(const platform::StorageFolder& backupFolder, Visit visit)
    {
        std::vector<platform::StorageFolder> folders;
        if (!attempt([&] {
                if (const auto all = AppsBackupCollection::GetAppsBackupCollectionFolder(backupFolder))
                    folders = all->folders();
            }))
            return;
        for (const platform::StorageFolder& folder : folders) {
            if (cancellationToken.stop_requested())
                return;
            if (platform::isTemporaryName(folder.name()))
                continue;
            AppsBackupCollectionPtr collection;
            attempt([&] {
                const std::optional<platform::StorageFile> description =
                    OrvHelper::StorageHelper::TryGetFileAsync(folder, AppsBackupCollection::AppsInfoFileName);
                if (description)
                    collection = AppsBackupCollection::Load(*description);
            });
            if (collection)
                visit(folder, collection);
        }
    }

    void finish()
    {
        if (firstError)
            std::rethrow_exception(firstError);
    }
};

// Latest first, undated ones after all dated ones: a strict ordering that a sort may rely on.
bool newerFirst(const AppsBackupCollectionPtr& x, const AppsBackupCollectionPtr& y)
{
    const auto& dx = x->DateTimeUTC();
    const auto& dy = y->DateTimeUTC();
    if (!dx || !dy)
        return dx.has_value() && !dy.has_value();
    return *dy < *dx;
}

} // namespace

AppsBackupCollection::MemberPredicate AppsBackupCollection::FamilyNameFilter(const QString& familyName)
{
    const auto folderOf = [](const QString& name) {
        return MinAppBackupInfo::GetAppFolderName(name).remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    };
    const QString wanted = folderOf(familyName);
    return [wanted, folderOf](const MinAppBackupInfo& member) {
        if (member.FamilyName.isEmpty() || wanted.isEmpty())
            return false;
        return folderOf(member.FamilyName).compare(wanted, Qt::CaseInsensitive) == 0;
    };
}

QCoro::Task<std::vector<AppsBackupCollectionPtr>>
AppsBackupCollection::JsonDeserializeAllBackupCollections(std::optional<platform::StorageFolder> BackupFolder,
                                                          Predicate predicate, bool getAppDataSize, bool sortByDate,
                                                          std::stop_token cancellationToken, OnAddFunction OnAdd)
{
    return platform::runOnWorker(cancellationToken, [=] {
        std::vector<AppsBackupCollectionPtr> list;
        if (!BackupFolder)
            return list;
        Walk walk{cancellationToken, {}};
        walk.collections(
            *BackupFolder, [&](const platform::StorageFolder& folder, const AppsBackupCollectionPtr& collection) {
                if (predicate && !predicate(*collection))
                    return;
                if (getAppDataSize) // a size that cannot be had is reported at the end; the collection is listed
                    walk.attempt([&] { collection->RefreshZipFileSize(folder); });
                list.push_back(collection);
                if (OnAdd)
                    OnAdd(collection);
            });
        walk.finish();
        if (sortByDate && !cancellationToken.stop_requested())
            std::sort(list.begin(), list.end(), newerFirst);
        return list;
    });
}

QCoro::Task<std::vector<AppBackupInfoPtr>> AppsBackupCollection::JsonDeserialize_GetAppBackupInfoList(
    std::optional<platform::StorageFolder> BackupFolder, MemberPredicate predicate, bool getAppDataSize,
    bool sortByDate, std::stop_token cancellationToken, OnAddBackupFunction OnAdd)
{
    return platform::runOnWorker(cancellationToken, [=] {
        std::vector<AppBackupInfoPtr> list;
        if (!BackupFolder)
            return list;
        Walk walk{cancellationToken, {}};
        walk.collections(*BackupFolder, [&](const platform::StorageFolder& folder,
                                            const AppsBackupCollectionPtr& collection) {
            std::optional<platform::StorageFile> zipFile;
            if (getAppDataSize && !collection->Apps.empty())
                walk.attempt([&] { zipFile = OrvHelper::StorageHelper::TryGetFileAsync(folder, AppsDataZipFileName); });
            for (MinAppBackupInfo& member : collection->Apps) {
                if (predicate && !predicate(member))
                    continue;
                if (zipFile)
                    walk.attempt([&] { member.RefreshZipFileSize(*zipFile); });
                AppBackupInfoPtr backup = member.toAppBackupInfo(collection->Name(), collection->DateTimeUTC(), folder,
                                                                 collection->DeviceModel(), collection->DeviceName());
                list.push_back(backup);
                if (OnAdd)
                    OnAdd(backup);
            }
        });
        walk.finish();
        if (sortByDate && !cancellationToken.stop_requested()) {
            const AppBackupInfo::Comparer newFirst = AppBackupInfo::GetDateSortComparerNewFirst();
            std::sort(list.begin(), list.end(),
                      [&](const AppBackupInfoPtr& x, const AppBackupInfoPtr& y) { return newFirst(x, y) < 0; });
        }
        return list;
    });
}

QCoro::Task<std::vector<AppBackupInfoPtr>>
AppsBackupCollection::JsonDeserialize_GetAppBackupInfoList(std::optional<platform::StorageFolder> BackupFolder,
                                                           QString familyName, bool getAppDataSize, bool sortByDate,
                                                           std::stop_token cancellationToken, OnAddBackupFunction OnAdd)
{
    return JsonDeserialize_GetAppBackupInfoList(std::move(BackupFolder), FamilyNameFilter(familyName), getAppDataSize,
                                                sortByDate, cancellationToken, std::move(OnAdd));
}

} // namespace Karvello
