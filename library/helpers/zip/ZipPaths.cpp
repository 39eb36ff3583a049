#include "ZipPaths.h"

namespace OrvHelper::ZipHelper {

QString WithoutTrailingSeparators(const QString& path)
{
    qsizetype end = path.size();
    while (end > 0 && path[end - 1] == ZipDirectorySeparatorChar)
        --end;
    return path.left(end);
}

QString ZipEntryPath_TryRemoveOneEnd(const QString& dir)
{
    if (!IsZipDirectory(dir))
        return dir;
    return WithoutTrailingSeparators(dir) + ZipDirectorySeparatorChar;
}

bool IsZipDirectory(const QString& str)
{
    return str.endsWith(ZipDirectorySeparatorChar);
}

bool IsZipDirectory(const platform::ZipArchiveEntry& entry)
{
    return IsZipDirectory(entry.fullName());
}

QString GetZipDirectoryParentPath(const QString& zipDir)
{
    const QString rest = WithoutTrailingSeparators(zipDir);
    const qsizetype last = rest.lastIndexOf(ZipDirectorySeparatorChar);
    if (last <= 0)
        return {};
    return rest.left(last + 1);
}

bool PathContainsDirectory(const QString& entryPath)
{
    return entryPath.contains(ZipDirectorySeparatorChar);
}

} // namespace OrvHelper::ZipHelper
