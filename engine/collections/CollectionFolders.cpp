// Where collections live: the folder "_AppsBackupCollection" of the backup folder, one folder each.
#include "AppsBackupCollection.h"

#include "engine/EngineHost.h"

#include "library/helpers/StorageHelperLookup.h"

namespace Karvello {

std::optional<platform::StorageFolder>
AppsBackupCollection::GetOrCreateAppsBackupCollectionFolder(const std::optional<platform::StorageFolder>& parentFolder)
{
    if (!parentFolder)
        return std::nullopt;
    return OrvHelper::StorageHelper::GetOrCreateFolderAsync(*parentFolder, FolderName);
}

// Only looks the folder up, so the listing walk, which comes through here, does not create it in a
// backup folder that has no collections.
std::optional<platform::StorageFolder>
AppsBackupCollection::GetAppsBackupCollectionFolder(const std::optional<platform::StorageFolder>& parentFolder)
{
    if (!parentFolder)
        return std::nullopt;
    return OrvHelper::StorageHelper::TryGetFolderAsync(*parentFolder, FolderName);
}

std::optional<platform::StorageFolder> AppsBackupCollection::Get_AppsBackupCollection_Folder()
{
    return GetOrCreateAppsBackupCollectionFolder(EngineHost::current().BackupFolder_Storage());
}

// The name is looked up as given, without the cleaning CreatBackup applies, so callers pass the
// name the folder bears.
AppsBackupCollectionPtr AppsBackupCollection::Load(const QString& backupName)
{
    try {
        // Checked before the lookups, so an impossible name gives null instead of an error and
        // does not cause the collections folder to be made.
        platform::checkName(backupName);
    } catch (const platform::Error&) {
        return nullptr; // no folder can bear it
    }
    // This creates the collections folder when it is missing, even if the named collection then
    // turns out not to exist.
    const std::optional<platform::StorageFolder> collections = Get_AppsBackupCollection_Folder();
    if (!collections)
        return nullptr;
    const std::optional<platform::StorageFolder> folder =
        OrvHelper::StorageHelper::TryGetFolderAsync(*collections, backupName);
    if (!folder)
        return nullptr;
    const std::optional<platform::StorageFile> description =
        OrvHelper::StorageHelper::TryGetFileAsync(*folder, AppsInfoFileName);
    // Null means there is no description; one that exists but cannot be read throws from the other
    // Load.
    return description ? Load(*description) : nullptr;
}

} // namespace Karvello
