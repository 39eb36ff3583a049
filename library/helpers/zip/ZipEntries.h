#pragma once

#include "platform/archive/ZipArchive.h"

#include <QString>

#include <vector>

// Selecting the entries an entry path stands for: a file path names one entry, found by its exact
// full name; a directory path (ending with "/", a run of them counting as one) every entry whose
// full name starts with it, ignoring case, its own directory entry included.
namespace OrvHelper::ZipHelper {

// True when any entry's full name starts with path, ignoring case; with the empty path, when the
// archive has any entry. A file path also matches longer names beginning with it: the exact lookup decides.
bool ContainsFolderOrAnyEntry(const platform::ZipArchive& zipArchive, const QString& path);

// The entries under a directory path, in archive order; none for a path that is no directory path.
std::vector<platform::ZipArchiveEntry*> GetChildEntries(const platform::ZipArchive& zipArchive,
                                                        const QString& zipDirPath);
std::vector<platform::ZipArchiveEntry*> GetChildEntries(const platform::ZipArchiveEntry& DirEntry);

// Whether anything other than the directory's own entry lies under the directory path.
bool ContainsChildEntries(const platform::ZipArchive& zipArchive, const QString& zipDirPath);
bool ContainsChildEntries(const platform::ZipArchiveEntry& DirEntry);

// Whether childEntry lies under the directory entry `entry` (an entry counts as its own child).
bool ContainsChildEntry(const platform::ZipArchiveEntry& entry, const platform::ZipArchiveEntry& childEntry);

} // namespace OrvHelper::ZipHelper
