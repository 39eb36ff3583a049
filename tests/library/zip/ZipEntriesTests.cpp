/*
 * Checks how zip entries are selected, measured, deleted and read as text. The tests share one
 * rule for paths: with a trailing slash a path means a folder, matched without regard to case or
 * doubled slashes, and otherwise it means a file whose name must match exactly. Archives mostly
 * come from Python's zipfile through archiveOf, and results are compared with what Python or unzip
 * reports. A stop token set beforehand must give the same answer as finding nothing.
 */
#include "ArchiveFixtures.h"

#include "library/helpers/StreamHelper.h"
#include "library/helpers/zip/ZipDelete.h"
#include "library/helpers/zip/ZipEntries.h"
#include "library/helpers/zip/ZipPaths.h"
#include "library/helpers/zip/ZipRead.h"
#include "library/helpers/zip/ZipSizes.h"
#include "library/helpers/zip/ZipText.h"

#include <gtest/gtest.h>

using namespace OrvHelper::ZipHelper;
using testing_support::TempDir;

namespace {

// The name is fixed, so a second call with the same TempDir replaces the first archive.
platform::StorageFile archiveOf(const TempDir& tmp, const zip_tests::Entries& entries)
{
    zip_tests::writeArchive(tmp.qpath("a.zip"), entries);
    return platform::StorageFile::fromPath(tmp.qpath("a.zip"));
}

QStringList names(const std::vector<platform::ZipArchiveEntry*>& entries)
{
    QStringList result;
    for (const auto* entry : entries)
        result << entry->fullName();
    return result;
}

} // namespace

TEST(ZipEntries, SelectionByPath)
{
    TempDir tmp;
    // "Apps/y" begins with the letters of "App" but lies outside "App/", so a match that forgets
    // the slash shows up.
    const auto file = archiveOf(tmp, {{"App/", {}}, {"App/x", "x"}, {"Apps/y", "y"}, {"Empty/", {}}, {"B", "b"}});
    platform::ZipArchive archive(file, platform::ZipArchiveMode::Read);

    // The folder's own entry is part of the selection, ahead of its contents.
    EXPECT_EQ(names(GetChildEntries(archive, "app//")), (QStringList{"App/", "App/x"}));
    // Without the slash the path names a file, and there is no entry called exactly "App".
    EXPECT_TRUE(names(GetChildEntries(archive, "App")).isEmpty());
    EXPECT_TRUE(ContainsChildEntries(archive, "App/"));
    // Here the folder's own entry does not count as a child, unlike in GetChildEntries.
    EXPECT_FALSE(ContainsChildEntries(archive, "Empty/"));
    EXPECT_TRUE(ContainsChildEntry(*archive.getEntry("App/"), *archive.getEntry("App/x")));
    EXPECT_FALSE(ContainsChildEntry(*archive.getEntry("App/"), *archive.getEntry("Apps/y")));

    // A prefix of a name counts as present, but only the exact name is read.
    EXPECT_TRUE(ContainsFolderOrAnyEntry(archive, "Ap"));
    EXPECT_FALSE(ReadZipEntry(archive, "Ap", {}, {}));
    // The entry is "B"; a file name that differs in case is not found.
    EXPECT_FALSE(ReadZipEntry(archive, "b", {}, {}));
    QStringList visited;
    // For a folder path the callback runs once per selected entry, here twice, and case is
    // ignored.
    EXPECT_TRUE(ReadZipEntry(archive, "APP/", [&](auto& entry) { visited << entry.fullName(); }, {}));
    EXPECT_EQ(visited, (QStringList{"App/", "App/x"}));

    std::stop_source stop;
    // The same folder was read with success above, so only the token can turn the answer to false.
    stop.request_stop();
    EXPECT_FALSE(ReadZipEntry(archive, "App/", {}, stop.get_token()));
}

TEST(ZipEntries, TheEmptyPathStandsForAnyEntry)
{
    TempDir tmp;
    // With no entries Python still writes the closing record, so this is a valid archive and not
    // an empty file.
    zip_tests::writeArchive(tmp.qpath("empty.zip"), {});
    platform::ZipArchive empty(platform::StorageFile::fromPath(tmp.qpath("empty.zip")), platform::ZipArchiveMode::Read);
    EXPECT_FALSE(ContainsFolderOrAnyEntry(empty, ""));

    platform::ZipArchive one(archiveOf(tmp, {{"x", "x"}}), platform::ZipArchiveMode::Read);
    EXPECT_TRUE(ContainsFolderOrAnyEntry(one, ""));
}

TEST(ZipSizes, SumsComeFromTheDirectory)
{
    TempDir tmp;
    // 40000 equal bytes deflate to a small fraction, so returning one kind of size for the other
    // cannot pass unnoticed.
    const QByteArray x(40000, 'x');
    const QByteArray y = "short";
    const auto file = archiveOf(tmp, {{"AppData/", {}}, {"App/x.txt", x}, {"App/s/y.txt", y}, {"B", "b"}});
    // The expected sizes are read from Python because they depend on its compressor and are not
    // worth fixing as numbers.
    const qint64 compressedX = zip_tests::compressedSize(file.path(), "App/x.txt");
    const qint64 compressedY = zip_tests::compressedSize(file.path(), "App/s/y.txt");

    EXPECT_EQ(GetCompressedSize(file, "AppData/", {}), 0u); // only its own directory entry
    // No match gives nullopt, which keeps it apart from a match whose size is 0, as in the line
    // above.
    EXPECT_EQ(GetCompressedSize(file, "Missing/", {}), std::nullopt);
    EXPECT_EQ(GetCompressedSize(file, "app/", {}), quint64(compressedX + compressedY));
    EXPECT_EQ(GetCompressedSize(file, "App/x.txt", {}), quint64(compressedX));
    // 40000 + 5 = 40005, taken over both levels below the folder; "B" stays out.
    EXPECT_EQ(GetUncompressedSize(file, "App/", {}), quint64(x.size() + y.size()));
    EXPECT_EQ(GetUncompressedSize(file, "app/x.txt", {}), std::nullopt);

    std::stop_source stop;
    stop.request_stop();
    // A cancelled sum is reported as no value, never as a partial total.
    EXPECT_EQ(GetUncompressedSize(file, "App/", stop.get_token()), std::nullopt);
}

TEST(ZipDelete, WhatAPathRemoves)
{
    struct Case {
        const char* title;
        zip_tests::Entries entries;
        QString path;
        bool deleted;
        QStringList remaining;
    };
    // A folder path has two outcomes. If the folder has its own entry, only that entry goes and
    // "App/x.txt" stays; if it has none, everything below goes, so "app//" removes both files
    // under "App/" and leaves "B/z".
    const Case cases[] = {
        {"a directory's own entry only", {{"App/", {}}, {"App/x.txt", "x"}}, "App/", true, {"App/x.txt"}},
        {"everything under a directory without its own entry",
         {{"App/x.txt", "x"}, {"App/s/y.txt", "y"}, {"B/z", "z"}},
         "app//",
         true,
         {"B/z"}},
        {"a file path is no directory", {{"App/x.txt", "x"}}, "App", false, {"App/x.txt"}},
        {"a file path is exact", {{"App/x.txt", "x"}}, "app/x.txt", false, {"App/x.txt"}},
        {"one file", {{"App/x.txt", "x"}, {"b.txt", "b"}}, "b.txt", true, {"App/x.txt"}},
        {"nothing matches", {{"App/x.txt", "x"}}, "Other/", false, {"App/x.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        TempDir tmp;
        const auto file = archiveOf(tmp, c.entries);
        EXPECT_EQ(DeleteEntry(file, c.path, {}), c.deleted);
        // Python lists what is left and unzip then checks the data, so both the directory and the
        // contents of the changed archive are covered.
        EXPECT_EQ(zip_tests::entryNames(file.path()), c.remaining);
        EXPECT_TRUE(zip_tests::archiveTestsClean(file.path()));
    }
}

TEST(ZipDelete, ATokenSetStopsBeforeTheFirstRemoval)
{
    TempDir tmp;
    const auto file = archiveOf(tmp, {{"App/x.txt", "x"}, {"App/y.txt", "y"}});
    std::stop_source stop;
    stop.request_stop();
    // Without the token both files would go, as "App/" has no entry of its own.
    EXPECT_FALSE(DeleteEntry(file, "App/", stop.get_token()));
    EXPECT_EQ(zip_tests::entryNames(file.path()), (QStringList{"App/x.txt", "App/y.txt"}));
}

TEST(ZipRead, TextRoundTrip)
{
    TempDir tmp;
    // The text mixes characters of one, two and three UTF-8 bytes with CRLF line ends; all must
    // come back unchanged.
    const QString text = QString::fromUtf8("{\r\n  \"DisplayName\": \"Zápisník ✓ 笔记\"\r\n}");
    tmp.write("t.zip", {});
    const auto file = platform::StorageFile::fromPath(tmp.qpath("t.zip"));
    {
        platform::ZipArchive archive(file, platform::ZipArchiveMode::Create);
        AddTextAsFile(archive, "AppInfo.txt", text, platform::CompressionLevel::Optimal);
        // The archive is closed before Python opens the same file, since the zip directory is
        // written at the end.
        archive.close();
    }
    EXPECT_EQ(zip_tests::entryContent(file.path(), "AppInfo.txt"), text.toUtf8()); // no byte-order mark
    EXPECT_EQ(ZipArchiveReadFileAsText(file, "AppInfo.txt", DefaultBufferSize), text);
    EXPECT_EQ(ZipArchiveReadFileAsText(file, "appinfo.txt", DefaultBufferSize), std::nullopt);
    EXPECT_EQ(ZipArchiveReadFileAsText(file, "Missing.txt", DefaultBufferSize), std::nullopt);
}

TEST(ZipRead, AByteOrderMarkStaysInTheText)
{
    TempDir tmp;
    const auto file = archiveOf(tmp, {{"bom.txt", "\xEF\xBB\xBFhi"}});
    // QString::fromUtf16 and fromUtf8 both drop a leading mark, so the expected text is built by hand.
    EXPECT_EQ(ZipArchiveReadFileAsText(file, "bom.txt", 2), QChar(0xFEFF) + QStringLiteral("hi"));
}

// A hostile backup's description may inflate to gigabytes; its recorded length is refused first.
TEST(ZipRead, ATextLongerThanTheLimitIsRefusedBeforeItIsRead)
{
    TempDir tmp;
    tmp.write("t.zip", {});
    const auto file = platform::StorageFile::fromPath(tmp.qpath("t.zip"));
    // A space is one byte in UTF-8, so the limit is the same in characters and in bytes. This text
    // sits exactly on it and must be read; the one with a space more must not.
    const QString longest(qsizetype(OrvHelper::StreamHelper::MaxTextLength), u' ');
    {
        platform::ZipArchive archive(file, platform::ZipArchiveMode::Create);
        AddTextAsFile(archive, "Longest.txt", longest, platform::CompressionLevel::Optimal);
        AddTextAsFile(archive, "AppInfo.txt", longest + u' ', platform::CompressionLevel::Optimal);
        archive.close();
    }
    EXPECT_EQ(ZipArchiveReadFileAsText(file, "Longest.txt", DefaultBufferSize), longest);
    try {
        ZipArchiveReadFileAsText(file, "AppInfo.txt", DefaultBufferSize);
        ADD_FAILURE() << "no error";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.kind(), platform::ErrorKind::Corrupt);
        // The error names the archive, not the entry inside it.
        EXPECT_EQ(error.path(), file.path());
    }
}

// Backups on write-protected media must still list, size, restore and convert.
TEST(ZipRead, ReadingFormsNeverOpenForWriting)
{
    TempDir tmp;
    const auto file = archiveOf(tmp, {{"AppInfo.txt", "info"}, {"AppData/x.txt", "x"}});
    // Declared after tmp, so the protection is lifted before the folder is removed.
    zip_tests::WriteProtection protection(file.hostPath());
    if (!protection.holds())
        GTEST_SKIP() << "this file system lets the file be written anyway";

    EXPECT_TRUE(ReadZipEntry(file, "AppData/", {}, {}));
    int opened = 0;
    ReadZipArchive(file, [&](platform::ZipArchive&) { ++opened; }, [&](platform::ZipArchive&) { ++opened; });
    // ReadZipArchive must run both callbacks, and each must get an archive although the file
    // refuses writing.
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(ZipArchiveReadFileAsText(file, "AppInfo.txt", DefaultBufferSize), QStringLiteral("info"));
    EXPECT_EQ(GetCompressedSize(file, "AppData/", {}),
              quint64(zip_tests::compressedSize(file.path(), "AppData/x.txt")));
    EXPECT_EQ(GetUncompressedSize(file, "AppData/", {}), 1u);
}
