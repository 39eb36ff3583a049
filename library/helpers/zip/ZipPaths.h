#pragma once

#include "platform/archive/ZipArchive.h"

#include <QChar>
#include <QString>

// Entry names in every archive of Karvello: '/' between components, a directory entry ends with "/"
// and has no content, a prefix is empty or ends with exactly one "/", and every name test (ends-with,
// starts-with, equality) is ordinal and ignores case. Only the lookup of one entry by its full name
// is exact. An entry lies under a directory path when its full name starts with it, the directory's
// own entry included.
namespace OrvHelper::ZipHelper {

// The copy-buffer size every caller passes to the archive and stream operations.
inline constexpr int DefaultBufferSize = 81920;
inline constexpr QChar ZipDirectorySeparatorChar{u'/'};

// The path without its trailing run of '/'.
QString WithoutTrailingSeparators(const QString& path);

// A path ending with a run of '/' gets exactly one; any other path (empty, a file path) is returned as it is.
QString ZipEntryPath_TryRemoveOneEnd(const QString& dir);

bool IsZipDirectory(const QString& str);
bool IsZipDirectory(const platform::ZipArchiveEntry& entry);

// The directory path holding zipDir: "a/b/c/" gives "a/b/", "a/b.txt" gives "a/", "a/" and "/a/" give "".
QString GetZipDirectoryParentPath(const QString& zipDir);

// True when the path is not empty and holds a '/'.
bool PathContainsDirectory(const QString& entryPath);

} // namespace OrvHelper::ZipHelper
