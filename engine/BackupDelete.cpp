// Deleting a backup: a single file's archive, a folder backup's folder, or one member of a collection.
#include "AppBackupInfo.h"
#include "BackupFolderLock.h"
#include "TextFiles.h"

#include "collections/AppsBackupCollection.h"
#include "collections/MemberEntries.h"

#include "library/helpers/StorageHelperLookup.h"

#include "platform/Worker.h"

#include <algorithm>

namespace Karvello {

namespace {

using RestoreResult = AppInfoCached::RestoreResult;

// The member leaves the description first, and only then the archive: a process killed in between
// leaves the other members listed and whole, and the removed one unlisted; the next deletion sweeps
// that one's temporary, and its rewrite keeps only the entries of the members still listed. A rewrite that fails on
// its writes (a full disk) puts the member back into the description, and the deletion fails; one
// that fails on an archive that does not read leaves the member unlisted, the most a deletion can do
// there, and its error stays in the result beside the success.
RestoreResult deleteMember(AppBackupInfo& backup)
{
    const std::optional<platform::StorageFile> zipFile = backup.GetZipFile();
    if (!zipFile)
        return AppInfoCached::FailedWith(QStringLiteral("Cannot_GetZipFile"));
    const std::optional<platform::StorageFolder> folder = zipFile->parent();
    if (!folder)
        return AppInfoCached::FailedWith(QStringLiteral("Cannot_GetParentFolder"));
    const std::optional<platform::StorageFile> description =
        OrvHelper::StorageHelper::TryGetFileAsync(*folder, AppsBackupCollection::AppsInfoFileName);
    if (!description)
        return AppInfoCached::FailedWith(QStringLiteral("Cannot_GetJSONFile"));
    const AppsBackupCollectionPtr collection = AppsBackupCollection::Load(*description);
    auto& apps = collection->Apps;
    const auto member = std::find_if(apps.begin(), apps.end(), [&](const MinAppBackupInfo& m) {
        return m.FamilyName.compare(backup.FamilyName(), Qt::CaseInsensitive) == 0;
    });
    if (member == apps.end())
        return AppInfoCached::FailedWith(QStringLiteral("Cannot_Get_MinAppBackupInfo"));
    const QString prefix = member->FolderName() + QLatin1Char('/');
    apps.erase(member);

    RestoreResult res;
    if (apps.empty()) {
        description->deleteItem(platform::StorageDeleteOption::PermanentDelete);
        try {
            folder->deleteItem(platform::StorageDeleteOption::PermanentDelete);
        } catch (const platform::Error&) {
            res.setException(std::current_exception());
        }
    } else {
        const QByteArray listed = TextFiles::readAll(*description);
        collection->Save(*description);
        QStringList kept;
        for (const MinAppBackupInfo& other : apps)
            kept << other.FolderName() + QLatin1Char('/');
        try {
            MemberEntries::keepOnly(*zipFile, kept);
        } catch (const platform::Error& error) {
            res.setException(std::current_exception());
            if (error.kind() != platform::ErrorKind::Corrupt && error.kind() != platform::ErrorKind::Unsupported) {
                TextFiles::writeAll(*folder, description->name(), listed);
                return res;
            }
        }
    }
    res.Success = true;
    return res;
}

} // namespace

QCoro::Task<AppInfoCached::RestoreResult> AppBackupInfo::DeleteBackupData()
{
    RestoreResult res;
    try {
        const BackupFolderLock lock = co_await BackupFolderLock::ofSettings();
        if (m_isMinAppBackupInfo)
            co_return co_await platform::runOnWorker(std::stop_token(), [this] { return deleteMember(*this); });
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
