/*
 * Checks two path helpers against tables of inputs and results, without any file or archive.
 */
#include "library/helpers/zip/ZipPaths.h"

#include <gtest/gtest.h>

using namespace OrvHelper::ZipHelper;

TEST(ZipPaths, DirectoryPathsKeepExactlyOneTrailingSeparator)
{
    const std::pair<QString, QString> cases[] = {
        {"", ""}, {"a/b//", "a/b/"}, {"a/", "a/"}, {"a/b", "a/b"}, {"///", "/"},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(ZipEntryPath_TryRemoveOneEnd(path), expected) << path.toStdString();
}

TEST(ZipPaths, ParentOfAPath)
{
    // Trailing separators go before the last name is cut, so "a/b/c//" gives "a/b/". A leading
    // separator alone is no parent: "/a/" gives "".
    const std::pair<QString, QString> cases[] = {
        {"a/b/c/", "a/b/"}, {"a/b/c//", "a/b/"}, {"a/b.txt", "a/"}, {"a/", ""}, {"/a/", ""}, {"a", ""}, {"", ""},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(GetZipDirectoryParentPath(path), expected) << path.toStdString();
}
