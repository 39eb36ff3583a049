// Finding an application's backups below a folder, depth first: a folder with a passing description is
// a folder backup and is not walked further; otherwise its ".zip" files are read for a description
// entry, then its subfolders are walked.
#include "AppBackupInfo.h"

#include "library/helpers/StorageHelperLookup.h"
#include "library/helpers/StorageHelperSize.h"
#include "library/helpers/zip/ZipSizes.h"

#include "platform/Worker.h"

#include <algorithm>
#include <exception>

namespace Karvello {

namespace {

// The state of one listing run. Its reference members point at objects that listOnWorker's job
// holds, so a Walk must not outlive that job. Results gather in resList in the order they are
// found.
struct Walk {
    std::vector<AppBackupInfoPtr>& resList;
    bool getAppDataSize;
    const AppBackupInfo::Predicate& predicate;
    const AppBackupInfo::OnAddFunction& OnAdd;
    const std::optional<platform::Package>& installedPackage;
    std::stop_token cancellationToken;
    // The first item that could not be read; the walk goes on past it.
    std::exception_ptr firstError;

    // A null abi stands for an item without a usable description, such as one whose read failed in
    // guarded. An empty predicate lets every other backup through.
    bool passes(const AppBackupInfoPtr& abi) const { return abi && (!predicate || predicate(*abi)); }

    // Runs one read; an error is kept (the first one only) and answers none.
    template <typename Read> AppBackupInfoPtr guarded(Read read)
    {
        try {
            return read();
        } catch (const platform::OperationCanceledError&) {
            // Cancellation ends the whole walk; it is not kept as the error of a single item.
            throw;
        } catch (const platform::Error&) {
            if (!firstError)
                firstError = std::current_exception();
            return nullptr;
        }
    }

    void add(const AppBackupInfoPtr& abi)
    {
        // The size is read before OnAdd is called, so the callback receives a backup whose size,
        // if it could be read, is already set.
        if (getAppDataSize) {
            try {
                abi->GetZipFileSize();
            } catch (const platform::Error&) {
                // The backup was read: it is listed, without a size, and the error is reported at the end.
                if (!firstError)
                    firstError = std::current_exception();
            }
        }
        resList.push_back(abi);
        // The callback runs on the worker, once for each backup and in the order of the walk,
        // before any sorting.
        if (OnAdd)
            OnAdd(abi);
    }

    void fromZipFile(const platform::StorageFile& zFile)
    {
        // The case of the ending does not matter: "a.zip" and "A.ZIP" are both opened.
        if (!zFile.name().endsWith(QStringLiteral(".zip"), Qt::CaseInsensitive))
            return;
        AppBackupInfoPtr abi = guarded([&] { return AppBackupInfo::JsonDeserializeFromZip(zFile, installedPackage); });
        if (!passes(abi))
            return;
        // The file has to be set before add, because add may ask for the size and GetZipFileSize
        // finds the archive through GetZipFile.
        abi->setBackupFile(zFile);
        add(abi);
    }

    // Adds the folder's own description when it passes.
    bool folderBackup(const platform::StorageFolder& folder)
    {
        AppBackupInfoPtr abi = guarded([&] { return AppBackupInfo::JsonDeserialize(folder, installedPackage); });
        // A description that the predicate turns down counts as no backup here, so loadFromFolder
        // still looks at the files and subfolders of that folder.
        if (!passes(abi))
            return false;
        abi->setIsSingleFile(false);
        add(abi);
        return true;
    }

    // Runs one folder listing and tells whether it succeeded. On false the caller gives up that
    // folder alone; the walk continues with its siblings, and the first error is reported at the
    // end.
    template <typename List> bool listed(List list)
    {
        try {
            list();
            return true;
        } catch (const platform::Error&) {
            if (!firstError)
                firstError = std::current_exception();
            return false;
        }
    }

    void loadFromFolder(const platform::StorageFolder& folder)
    {
        if (folderBackup(folder))
            return;
        std::vector<platform::StorageFile> files;
        std::vector<platform::StorageFolder> folders;
        // Both lists are read before either is used. If the second one fails, the files already
        // listed are not opened either.
        if (!listed([&] {
                files = folder.files();
                folders = folder.folders();
            }))
            return;
        for (const auto& file : files) {
            // A stop request just returns, with no exception. The token stays set, so every outer
            // level of the recursion returns at its own next check, and what was found so far
            // stays in resList.
            if (cancellationToken.stop_requested())
                return;
            fromZipFile(file);
        }
        for (const auto& subfolder : folders) {
            if (cancellationToken.stop_requested())
                return;
            loadFromFolder(subfolder);
        }
    }

    // The applications' folders and the backup folders in each.
    void loadTwoLevels(const platform::StorageFolder& backupFolder)
    {
        std::vector<platform::StorageFolder> appFolders;
        if (!listed([&] { appFolders = backupFolder.folders(); }))
            return;
        for (const auto& appFolder : appFolders) {
            // An application's folder that itself holds a passing description is listed as one
            // backup, and its subfolders are not tried. Unlike loadFromFolder, this walk opens no
            // ".zip" files and goes no deeper than the second level.
            if (folderBackup(appFolder))
                continue;
            if (cancellationToken.stop_requested())
                return;
            std::vector<platform::StorageFolder> folders;
            // A folder that cannot be listed costs only its own backups; the next application is
            // still tried.
            if (!listed([&] { folders = appFolder.folders(); }))
                continue;
            for (const auto& folder : folders)
                folderBackup(folder);
        }
    }
};

using LoadMethod = void (Walk::*)(const platform::StorageFolder&);

// Shared body of the public listings: `load` chooses the walk, while the error report and the
// sorting are the same for both.
QCoro::Task<std::vector<AppBackupInfoPtr>>
listOnWorker(LoadMethod load, std::optional<platform::StorageFolder> BackupFolder, AppBackupInfo::Predicate predicate,
             bool getAppDataSize, bool sortByDate, std::stop_token cancellationToken,
             AppBackupInfo::OnAddFunction OnAdd, std::optional<platform::Package> installedPackage)
{
    // The job copies every argument, so nothing of the caller's has to live until the worker gets
    // to it.
    return platform::runOnWorker(cancellationToken, [=] {
        std::vector<AppBackupInfoPtr> resList;
        // Without a folder the answer is an empty list, not an error.
        if (!BackupFolder)
            return resList;
        // The values follow the order in which Walk declares its members; the last one starts
        // firstError as null.
        Walk walk{resList, getAppDataSize, predicate, OnAdd, installedPackage, cancellationToken, {}};
        (walk.*load)(*BackupFolder);
        // One unreadable item makes the whole call fail once the walk is over, so the caller gets
        // no list. The backups that could be read have reached OnAdd by then, which is how a
        // caller can still show them.
        if (walk.firstError)
            std::rethrow_exception(walk.firstError);
        // After a stop the partial list is returned in the order of the walk. The comparer gives a
        // number, and only a negative one means that x goes first; for 0 neither precedes the
        // other, as std::sort requires of equal items.
        if (!cancellationToken.stop_requested() && sortByDate) {
            const AppBackupInfo::Comparer newFirst = AppBackupInfo::GetDateSortComparerNewFirst();
            std::sort(resList.begin(), resList.end(),
                      [&](const AppBackupInfoPtr& x, const AppBackupInfoPtr& y) { return newFirst(x, y) < 0; });
        }
        return resList;
    });
}

} // namespace

// Matches a part of the family name, ignoring case, after taking the braces out of the text
// searched for: "{AB12}" becomes "AB12" and finds "{ab12}" as well as "xab12".
AppBackupInfo::Predicate AppBackupInfo::FamilyNameFilter(const QString& familyName)
{
    QString cleaned = familyName;
    cleaned.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    return [cleaned](const AppBackupInfo& abi) {
        // The test for an empty text is needed because every string contains the empty one:
        // without it, "" or "{}" would match all backups instead of none.
        return !abi.FamilyName().isEmpty() && !cleaned.isEmpty() &&
               abi.FamilyName().contains(cleaned, Qt::CaseInsensitive);
    };
}

std::optional<quint64> AppBackupInfo::GetZipFileSize()
{
    // The archive is the one every other operation finds: a listed single file as it was found, else
    // looked up by its name, as GetZipFile does.
    const std::optional<platform::StorageFile> zipFile = GetZipFile();
    // Without an archive the size stored earlier, if any, is left as it was.
    if (!zipFile)
        return std::nullopt;
    // When the flag is set, only the part of the archive below the backup's folder is asked for,
    // otherwise the size of the whole file. The closing slash matters: "A1/" is no prefix of
    // "A10/x", while "A1" would be.
    const std::optional<quint64> size =
        m_isMinAppBackupInfo ? OrvHelper::ZipHelper::GetCompressedSize(*zipFile, FolderName() + QLatin1Char('/'), {})
                             : std::optional<quint64>(zipFile->size());
    setZipFileSize(size);
    return m_zipFileSize;
}

QCoro::Task<std::vector<AppBackupInfoPtr>>
AppBackupInfo::JsonDeserializeAllBackups_Ex(std::optional<platform::StorageFolder> BackupFolder, QString familyName,
                                            bool getAppDataSize, bool sortByDate, std::stop_token cancellationToken,
                                            OnAddFunction OnAdd, std::optional<platform::Package> installedPackage)
{
    return JsonDeserializeAllBackups_Ex(std::move(BackupFolder), FamilyNameFilter(familyName), getAppDataSize,
                                        sortByDate, cancellationToken, std::move(OnAdd), std::move(installedPackage));
}

QCoro::Task<std::vector<AppBackupInfoPtr>>
AppBackupInfo::JsonDeserializeAllBackups_Ex(std::optional<platform::StorageFolder> BackupFolder, Predicate predicate,
                                            bool getAppDataSize, bool sortByDate, std::stop_token cancellationToken,
                                            OnAddFunction OnAdd, std::optional<platform::Package> installedPackage)
{
    // Walks to any depth and reads ".zip" files too.
    return listOnWorker(&Walk::loadFromFolder, std::move(BackupFolder), std::move(predicate), getAppDataSize,
                        sortByDate, cancellationToken, std::move(OnAdd), std::move(installedPackage));
}

QCoro::Task<std::vector<AppBackupInfoPtr>>
AppBackupInfo::JsonDeserializeAllBackups(std::optional<platform::StorageFolder> BackupFolder, Predicate predicate,
                                         bool getAppDataSize, bool sortByDate, std::stop_token cancellationToken,
                                         OnAddFunction OnAdd, std::optional<platform::Package> installedPackage)
{
    // Looks only at the backup folder's subfolders and their subfolders, and finds folder backups
    // only.
    return listOnWorker(&Walk::loadTwoLevels, std::move(BackupFolder), std::move(predicate), getAppDataSize, sortByDate,
                        cancellationToken, std::move(OnAdd), std::move(installedPackage));
}

QCoro::Task<std::vector<AppBackupInfoPtr>>
AppBackupInfo::JsonDeserializeAllBackups(std::optional<platform::StorageFolder> BackupFolder, QString familyName,
                                         bool getAppDataSize, bool sortByDate, std::stop_token cancellationToken,
                                         OnAddFunction OnAdd, std::optional<platform::Package> installedPackage)
{
    return JsonDeserializeAllBackups(std::move(BackupFolder), FamilyNameFilter(familyName), getAppDataSize, sortByDate,
                                     cancellationToken, std::move(OnAdd), std::move(installedPackage));
}

QCoro::Task<std::vector<AppBackupInfoPtr>>
AppInfoCached::GetBackupsInfoList(platform::StorageFolder BackupFolder, bool getAppDataSize, bool sortByDate,
                                  std::stop_token cancellationToken, std::function<void(const AppBackupInfoPtr&)> OnAdd,
                                  std::optional<platform::Package> installedPackage) const
{
    // Nothing of the record is used after the first suspension: it may go while this runs.
    const QString familyName = FamilyName();
    // The folder is looked up on a worker from copies of the name and the backup folder, not from
    // the record.
    std::optional<platform::StorageFolder> appFolder =
        co_await platform::runOnWorker(cancellationToken, [familyName, BackupFolder] {
            // An empty name yields no folder, which the listing below answers with an empty list.
            const QString name = GetAppBackupFolderName(familyName);
            return name.isEmpty() ? std::nullopt : GetAppBackupFolder(BackupFolder, familyName);
        });
    // The walk starts in the application's own folder, yet the family name still filters what is
    // found there.
    co_return co_await AppBackupInfo::JsonDeserializeAllBackups_Ex(std::move(appFolder), familyName, getAppDataSize,
                                                                   sortByDate, cancellationToken, std::move(OnAdd),
                                                                   std::move(installedPackage));
}

} // namespace Karvello
