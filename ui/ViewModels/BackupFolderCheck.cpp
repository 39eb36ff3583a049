#include "BackupFolderCheck.h"

#include "engine/Databases.h"
#include "platform/SafeWrite.h"
#include "platform/Storage.h"

namespace Karvello::Ui::BackupFolderCheck {

Problem Check(const QString& path)
{
    if (path.isEmpty())
        return Problem::Missing;
    std::optional<platform::StorageFolder> folder;
    try {
        folder = platform::StorageFolder::tryFromPath(path);
    } catch (const std::exception&) {
        // Refused or malformed: as good as gone.
    }
    if (!folder)
        return Problem::Missing;
    try {
        // Made and, without a commit, removed again: the folder is left as it was.
        platform::AtomicFile probe(*folder, dbHelper::FavoritesDBName);
    } catch (const std::exception&) {
        return platform::folderExists(path) ? Problem::NotWritable : Problem::Missing;
    }
    return Problem::None;
}

} // namespace Karvello::Ui::BackupFolderCheck
