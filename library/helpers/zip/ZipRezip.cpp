/*
 * Copies one entry, or the entries under a directory path, out of an open archive into a newly
 * created one. The overloads that take a file or an entry both end in the one that takes an
 * archive; it sends directory paths to rezipDirectory and looks a file path up itself. Either way
 * the content goes through RezipZipArchiveEntry. A target is constructed only after something to
 * copy has been found, and is closed once the last entry is in.
 */
#include "ZipRezip.h"

#include "ExtractionPlan.h"
#include "ZipEntries.h"
#include "ZipEntryCopy.h"
#include "ZipPaths.h"

namespace OrvHelper::ZipHelper {

namespace {

void rezipDirectory(platform::ZipArchive& archive, const QString& itemPath, const platform::StorageFile& newZipFile,
                    const QString& newParent, platform::CompressionLevel level, int bufferSize, std::stop_token token,
                    bool childItemsOnly, bool allowEmptyFolders)
{
    // This test has to come before the target is constructed, because constructing it is what
    // empties newZipFile. A match made up only of directory entries passes it, so without
    // allowEmptyFolders the result is an archive with no entries.
    if (!ContainsFolderOrAnyEntry(archive, itemPath))
        return;
    const QString dir = ZipEntryPath_TryRemoveOneEnd(itemPath);
    const QString prefix = ZipEntryPath_TryRemoveOneEnd(newParent);

    platform::ZipArchive target(newZipFile, platform::ZipArchiveMode::Create);
    for (platform::ZipArchiveEntry* entry : GetChildEntries(archive, dir)) {
        const bool directory = IsZipDirectory(*entry);
        if (directory && !allowEmptyFolders)
            continue;
        const QString rest = TargetName(entry->fullName(), dir, childItemsOnly);
        // No separator is added between the two parts, so one has to be in the strings already.
        QString name = prefix + rest;
        if (directory) {
            // Trailing separators are dropped and one is put back, which is what marks the entry
            // as a directory. The test for an empty name comes first, since otherwise a lone
            // separator would get past the check below.
            name = WithoutTrailingSeparators(name);
            if (!name.isEmpty())
                name += ZipDirectorySeparatorChar;
        }
        if (name.isEmpty())
            continue;
        if (directory)
            target.createEntry(name);
        else
            RezipZipArchiveEntry(*entry, target, name, level, bufferSize, token);
    }
    target.close();
}

} // namespace

void RezipEntryToFile(platform::ZipArchive& zipArchive, const QString& itemPath,
                      const platform::StorageFile& newZipFile, const QString& newParentFolderRelativePath,
                      platform::CompressionLevel CompressionLevel, int bufferSize, std::stop_token cancellationToken,
                      bool childItemsOnly, bool allowEmptyFolders)
{
    // Whether a directory is meant is judged from the text of itemPath, not by looking in the
    // archive; any other path must name an entry that getEntry finds. The last two flags matter
    // only for directories.
    if (IsZipDirectory(itemPath)) {
        rezipDirectory(zipArchive, itemPath, newZipFile, newParentFolderRelativePath, CompressionLevel, bufferSize,
                       cancellationToken, childItemsOnly, allowEmptyFolders);
        return;
    }
    platform::ZipArchiveEntry* entry = zipArchive.getEntry(itemPath);
    if (!entry)
        return;
    platform::ZipArchive target(newZipFile, platform::ZipArchiveMode::Create);
    // The parent is used exactly as given, so it must bring its own separator: "out/" and "a.txt"
    // give "out/a.txt".
    RezipZipArchiveEntry(*entry, target, newParentFolderRelativePath + entry->name(), CompressionLevel, bufferSize,
                         cancellationToken);
    target.close();
}

void RezipEntryToFile(const platform::StorageFile& zipFile, const QString& itemPath,
                      const platform::StorageFile& newZipFile, const QString& newParentFolderRelativePath,
                      platform::CompressionLevel CompressionLevel, int bufferSize, std::stop_token cancellationToken)
{
    // The source stays open until the copy has returned, since the content is streamed out of it.
    platform::ZipArchive archive(zipFile, platform::ZipArchiveMode::Read);
    RezipEntryToFile(archive, itemPath, newZipFile, newParentFolderRelativePath, CompressionLevel, bufferSize,
                     cancellationToken, false, true);
    archive.close();
}

void RezipEntryToFile(platform::ZipArchiveEntry& entry, const platform::StorageFile& newZipFile,
                      const QString& newParentFolderRelativePath, platform::CompressionLevel CompressionLevel,
                      int bufferSize, std::stop_token cancellationToken)
{
    // The entry is looked up again by its full name, so a directory entry brings along everything
    // under it.
    RezipEntryToFile(entry.archive(), entry.fullName(), newZipFile, newParentFolderRelativePath, CompressionLevel,
                     bufferSize, cancellationToken, false, true);
}

platform::ZipArchiveEntry* RezipZipArchiveEntry(platform::ZipArchiveEntry& entry, platform::ZipArchive& newZipArchive,
                                                const QString& newPath, platform::CompressionLevel CompressionLevel,
                                                int bufferSize, std::stop_token cancellationToken)
{
    platform::ZipArchiveEntry* created = newZipArchive.createEntry(newPath, CompressionLevel);
    // An entry without a time leaves the new one with whatever createEntry gave it.
    if (const std::optional<qint64> modified = entry.lastWriteTime())
        created->setLastWriteTime(*modified);
    // An empty entry is complete without opening either stream, so the token is not looked at for
    // it.
    if (entry.length() == 0)
        return created;
    const auto source = entry.open();
    const auto target = created->open(entry.length());
    CopyEntryContent(*source, *target, bufferSize, cancellationToken);
    return created;
}

} // namespace OrvHelper::ZipHelper
