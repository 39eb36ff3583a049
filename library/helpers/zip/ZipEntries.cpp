/*
 * Selects archive entries by comparing full names with a path. The directory functions first turn
 * away a path that is no directory path, then normalise it and scan the entry list for the prefix.
 * The overloads taking an entry pass its archive and full name on to those taking a path.
 */
#include "ZipEntries.h"

#include "ZipPaths.h"

#include <algorithm>

namespace OrvHelper::ZipHelper {

namespace {
bool liesUnder(const platform::ZipArchiveEntry& entry, const QString& path)
{
    // The trailing "/" keeps neighbours apart: "a/" matches "A/b.txt" but not "ab.txt". An empty
    // path matches every entry.
    return entry.fullName().startsWith(path, Qt::CaseInsensitive);
}
} // namespace

bool ContainsFolderOrAnyEntry(const platform::ZipArchive& zipArchive, const QString& path)
{
    const QString normalised = ZipEntryPath_TryRemoveOneEnd(path);
    // An exact hit saves the scan. A miss does not settle the answer, for the prefix may still
    // match.
    if (!IsZipDirectory(normalised) && zipArchive.getEntry(normalised))
        return true;
    const auto entries = zipArchive.entries();
    return std::any_of(entries.begin(), entries.end(),
                       [&](const auto* entry) { return liesUnder(*entry, normalised); });
}

std::vector<platform::ZipArchiveEntry*> GetChildEntries(const platform::ZipArchive& zipArchive,
                                                        const QString& zipDirPath)
{
    if (!IsZipDirectory(zipDirPath))
        return {};
    const QString dir = ZipEntryPath_TryRemoveOneEnd(zipDirPath);
    std::vector<platform::ZipArchiveEntry*> children = zipArchive.entries();
    // Filters a list of its own, so the archive keeps its entries and their order carries over.
    std::erase_if(children, [&](const auto* entry) { return !liesUnder(*entry, dir); });
    return children;
}

std::vector<platform::ZipArchiveEntry*> GetChildEntries(const platform::ZipArchiveEntry& DirEntry)
{
    return GetChildEntries(DirEntry.archive(), DirEntry.fullName());
}

bool ContainsChildEntries(const platform::ZipArchive& zipArchive, const QString& zipDirPath)
{
    if (!IsZipDirectory(zipDirPath))
        return false;
    const QString dir = ZipEntryPath_TryRemoveOneEnd(zipDirPath);
    const auto entries = zipArchive.entries();
    return std::any_of(entries.begin(), entries.end(), [&](const auto* entry) {
        // The directory's own entry matches the prefix too, in either case, and must not count:
        // "a/" alone gives false, "a/b" beside it true.
        return liesUnder(*entry, dir) && entry->fullName().compare(dir, Qt::CaseInsensitive) != 0;
    });
}

bool ContainsChildEntries(const platform::ZipArchiveEntry& DirEntry)
{
    return ContainsChildEntries(DirEntry.archive(), DirEntry.fullName());
}

bool ContainsChildEntry(const platform::ZipArchiveEntry& entry, const platform::ZipArchiveEntry& childEntry)
{
    if (!IsZipDirectory(entry))
        return false;
    return liesUnder(childEntry, ZipEntryPath_TryRemoveOneEnd(entry.fullName()));
}

} // namespace OrvHelper::ZipHelper
