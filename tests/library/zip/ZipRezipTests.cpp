/*
 * Copies chosen entries of one archive into another file under new names. Each test writes a.zip
 * through archiveOf, puts a new.zip beside it and calls RezipEntryToFile with an archive file, an
 * open archive or a single entry, then reads new.zip back from disk. Together they cover the
 * naming, the replacement of old content and the case where nothing matches.
 */
#include "ArchiveFixtures.h"

#include "library/helpers/zip/ZipPaths.h"
#include "library/helpers/zip/ZipRezip.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace OrvHelper::ZipHelper;
using platform::CompressionLevel;
using testing_support::TempDir;

namespace {

// The name is fixed, so a second call with the same directory would write to the same a.zip.
platform::StorageFile archiveOf(const TempDir& tmp, const zip_tests::Entries& entries)
{
    zip_tests::writeArchive(tmp.qpath("a.zip"), entries);
    return platform::StorageFile::fromPath(tmp.qpath("a.zip"));
}

} // namespace

TEST(ZipRezip, NewNamesOfTheCopiedEntries)
{
    struct Case {
        const char* title;
        zip_tests::Entries entries;
        QString path;
        QString newParent;
        // When set, the chosen folder's own name is dropped as well, so App1/x becomes x;
        // otherwise App1/x stays.
        bool childItemsOnly;
        bool allowEmptyFolders;
        QStringList expected;
    };
    const zip_tests::Entries apps{{"Apps/App1/x", "x"}, {"Apps/App1/e/", {}}, {"Apps/App2/z", "z"}};
    // The part above the chosen item is replaced by the new parent: Apps/App1/x with "New//" gives
    // New/App1/x. That case also spells the folder in lower case, so folders match regardless of
    // case. An entry whose new name would be empty is left out.
    const Case cases[] = {
        {"one folder becomes the root", {{"App1/x", "x"}, {"App2/y", "y"}}, "App1/", {}, true, false, {"x"}},
        {"the folder under a new parent", apps, "apps/app1/", "New//", false, true, {"New/App1/x", "New/App1/e/"}},
        {"empty folders left out", apps, "Apps/App1/", {}, false, false, {"App1/x"}},
        {"one file under a new parent", apps, "Apps/App1/x", "P/", false, true, {"P/x"}},
        {"the directory's own entry has no name left", {{"E/", {}}}, "E/", {}, true, true, {}},
        {"the directory's own entry becomes the new parent", {{"E/", {}}}, "E/", "P/", true, true, {"P/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        TempDir tmp;
        const auto file = archiveOf(tmp, c.entries);
        tmp.write("new.zip", {});
        const auto newFile = platform::StorageFile::fromPath(tmp.qpath("new.zip"));
        platform::ZipArchive archive(file, platform::ZipArchiveMode::Read);
        RezipEntryToFile(archive, c.path, newFile, c.newParent, CompressionLevel::Fastest, DefaultBufferSize, {},
                         c.childItemsOnly, c.allowEmptyFolders);
        EXPECT_EQ(zip_tests::entryNames(newFile.path()), c.expected);
    }
}

TEST(ZipRezip, TheNewArchiveReplacesALongerFile)
{
    TempDir tmp;
    const QByteArray content(3 * DefaultBufferSize + 1, 'c');
    const auto file = archiveOf(tmp, {{"App1/big", content}, {"App1/s/small", "s"}, {"App2/y", "y"}});
    // 4 MiB, far longer than the new archive. If the file were only overwritten from its start,
    // the rest would remain and the size limit at the end would fail.
    const QByteArray garbage(4 << 20, 'g');
    tmp.write("new.zip", garbage);
    const auto newFile = platform::StorageFile::fromPath(tmp.qpath("new.zip"));

    zip_tests::WriteProtection protection(file.hostPath()); // the source is only read
    RezipEntryToFile(file, "App1/", newFile, {}, CompressionLevel::Fastest, DefaultBufferSize, {});

    EXPECT_EQ(zip_tests::entryNames(newFile.path()), (QStringList{"App1/big", "App1/s/small"}));
    EXPECT_EQ(zip_tests::entryContent(newFile.path(), "App1/big"), content);
    EXPECT_TRUE(zip_tests::archiveTestsClean(newFile.path()));
    EXPECT_LT(std::filesystem::file_size(newFile.hostPath()), 64u * 1024);
}

TEST(ZipRezip, NoMatchLeavesTheNewFileAlone)
{
    TempDir tmp;
    const auto file = archiveOf(tmp, {{"App1/x", "x"}});
    tmp.write("new.zip", "untouched");
    const auto newFile = platform::StorageFile::fromPath(tmp.qpath("new.zip"));
    // In turn a folder that is not there, a missing file in an existing folder, and a file name
    // differing only in case, which does not match as a folder's would.
    for (const QString path : {"Other/", "App1/y", "app1/x"})
        RezipEntryToFile(file, path, newFile, {}, CompressionLevel::Fastest, DefaultBufferSize, {});
    EXPECT_EQ(tmp.read("new.zip"), "untouched");
}

TEST(ZipRezip, AnEntryAndItsFolder)
{
    TempDir tmp;
    const auto file = archiveOf(tmp, {{"App1/", {}}, {"App1/x", "x"}, {"App2/y", "y"}});
    tmp.write("new.zip", {});
    const auto newFile = platform::StorageFile::fromPath(tmp.qpath("new.zip"));
    platform::ZipArchive archive(file, platform::ZipArchiveMode::Read);

    // Given a folder's entry, the call takes the files below it too and keeps the name App1 under
    // the new parent; App2 stays out.
    RezipEntryToFile(*archive.getEntry("App1/"), newFile, "Backup/", CompressionLevel::Optimal, DefaultBufferSize, {});
    EXPECT_EQ(zip_tests::entryNames(newFile.path()), (QStringList{"Backup/App1/", "Backup/App1/x"}));
}
