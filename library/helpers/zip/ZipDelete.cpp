/*
 * Removes entries from an archive, either one already open or one opened here for the purpose.
 */
#include "ZipDelete.h"

#include "ZipEntries.h"
#include "ZipPaths.h"

namespace OrvHelper::ZipHelper {

bool DeleteEntry(platform::ZipArchive& zipArchive, const QString& entryPath, std::stop_token cancellationToken)
{
    if (!ContainsFolderOrAnyEntry(zipArchive, entryPath))
        return false;
    if (IsZipDirectory(entryPath)) {
        if (platform::ZipArchiveEntry* own = zipArchive.getEntry(entryPath)) {
            own->remove();
            return true;
        }
        // The list is a separate vector, so removing entries does not disturb the loop.
        for (platform::ZipArchiveEntry* entry : GetChildEntries(zipArchive, entryPath)) {
            if (cancellationToken.stop_requested())
                return false;
            entry->remove();
        }
        return true;
    }
    platform::ZipArchiveEntry* entry = zipArchive.getEntry(entryPath);
    // The first test also matches by prefix: "a" passes it when only "a.txt" exists, and the exact
    // lookup then finds nothing.
    if (!entry)
        return false;
    entry->remove();
    return true;
}

bool DeleteEntry(const platform::StorageFile& zipFile, const QString& entryPath, std::stop_token cancellationToken)
{
    platform::ZipArchive archive(zipFile, platform::ZipArchiveMode::Update);
    const bool deleted = DeleteEntry(archive, entryPath, cancellationToken);
    // Reached after a cancel as well, so removals made before it are kept.
    archive.close();
    return deleted;
}

} // namespace OrvHelper::ZipHelper
