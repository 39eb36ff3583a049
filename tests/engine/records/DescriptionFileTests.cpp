// The description as a file beside the archive and as the archive's root entry.
#include "engine/AppBackupInfo.h"
#include "engine/collections/AppsBackupCollection.h"
#include "engine/conversion/DataBackupInfo.h"

#include "library/helpers/StreamHelper.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using namespace Karvello;
using testing_support::TempDir;

namespace {

AppBackupInfo backupNamed(const QString& fullName)
{
    AppBackupInfo backup;
    backup.setBackupName(QStringLiteral("b"));
    backup.setFamilyName(QStringLiteral("Example.Notes_abcdefghijklm"));
    backup.setFullName(fullName);
    backup.setDateTimeUTC(DateTimeUtc::fromIsoString(u"2017-05-03T14:22:09Z"));
    return backup;
}

// An archive written by Python's zipfile, an independent writer: entries by name.
platform::StorageFile zipWith(const TempDir& dir, const QString& name, const QStringList& entries)
{
    QString script =
        QStringLiteral("import sys, zipfile\nz = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)\n");
    for (int i = 0; i + 1 < entries.size(); i += 2)
        script += QStringLiteral("z.writestr(%1, %2)\n").arg(entries[i], entries[i + 1]);
    script += QStringLiteral("z.close()\n");
    QString output;
    const int code =
        testing_support::runProgram(QStringLiteral("python3"), {"-c", script, dir.qpath(name.toStdString())}, &output);
    if (code != 0)
        throw std::runtime_error("python3 failed: " + output.toStdString());
    return platform::StorageFile::fromPath(dir.qpath(name.toStdString()));
}

} // namespace

TEST(DescriptionFiles, WritesTheCleanNameAndReadsItBackWithItsFolder)
{
    TempDir dir;
    const platform::StorageFolder folder = platform::StorageFolder::fromPath(dir.qpath());
    const AppBackupInfo backup = backupNamed(QStringLiteral("Example.Notes_1.0.0.0_arm__abcdefghijklm"));

    const QString text = backup.JsonSerialize(folder, QStringLiteral("App:Info?.txt"));
    EXPECT_EQ(QString::fromUtf8(dir.read("AppInfo.txt")), text);
    EXPECT_FALSE(dir.read("AppInfo.txt").startsWith("\xEF\xBB\xBF"));

    // Writing over a longer file leaves nothing of it behind.
    dir.write("Other.txt", QByteArray(4096, 'x'));
    backup.JsonSerialize(platform::StorageFile::fromPath(dir.qpath("Other.txt")));
    EXPECT_EQ(QString::fromUtf8(dir.read("Other.txt")), text);

    const AppBackupInfoPtr read = AppBackupInfo::JsonDeserialize(folder, std::nullopt);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->FullName(), backup.FullName());
    ASSERT_TRUE(read->AppBackupDataFolder());
    EXPECT_EQ(read->AppBackupDataFolder()->path(), folder.path());
    EXPECT_FALSE(read->IsSingleFile());

    EXPECT_TRUE(backup.JsonSameAppVersion(platform::StorageFile::fromPath(dir.qpath("AppInfo.txt"))));
    EXPECT_FALSE(backupNamed(QStringLiteral("Example.Notes_2.0.0.0_arm__abcdefghijklm"))
                     .JsonSameAppVersion(platform::StorageFile::fromPath(dir.qpath("AppInfo.txt"))));

    TempDir empty;
    EXPECT_FALSE(AppBackupInfo::JsonDeserialize(platform::StorageFolder::fromPath(empty.qpath()), std::nullopt));
}

TEST(DescriptionFiles, ErrorsNameTheFile)
{
    TempDir dir;
    dir.write("AppInfo.txt", "{\"BackupName\": 1}");
    const platform::StorageFile file = platform::StorageFile::fromPath(dir.qpath("AppInfo.txt"));
    try {
        AppBackupInfo::JsonDeserialize(file, std::nullopt);
        FAIL() << "read without error";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.kind(), platform::ErrorKind::Corrupt);
        EXPECT_EQ(error.path(), file.path());
    }
}

TEST(DescriptionFiles, ReadsTheRootEntryOfASingleFileArchive)
{
    TempDir dir;
    const QString text = backupNamed(QStringLiteral("Example.Notes_1.0.0.0_arm__abcdefghijklm")).JsonSerialize();
    const QString quoted = QStringLiteral("'''") + text + QStringLiteral("'''");
    const platform::StorageFile single =
        zipWith(dir, QStringLiteral("single.zip"), {"'AppData/LocalState/a.txt'", "'data'", "'AppInfo.txt'", quoted});
    const AppBackupInfoPtr read = AppBackupInfo::JsonDeserializeFromZip(single, std::nullopt);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->IsSingleFile());
    EXPECT_FALSE(read->AppBackupDataFolder());
    EXPECT_EQ(read->JsonSerialize(), text);

    // A byte-order mark, as other writers put it there.
    const platform::StorageFile marked =
        zipWith(dir, QStringLiteral("marked.zip"), {"'AppInfo.txt'", "'\\ufeff' + " + quoted});
    EXPECT_TRUE(AppBackupInfo::JsonDeserializeFromZip(marked, std::nullopt));

    EXPECT_FALSE(AppBackupInfo::JsonDeserializeFromZip(std::nullopt, std::nullopt));
    EXPECT_FALSE(AppBackupInfo::JsonDeserializeFromZip(
        zipWith(dir, QStringLiteral("none.zip"), {"'AppData/AppInfo.txt'", quoted}), std::nullopt));
    EXPECT_FALSE(AppBackupInfo::JsonDeserializeFromZip(
        zipWith(dir, QStringLiteral("empty.zip"), {"'AppInfo.txt'", "''"}), std::nullopt));
}

// A description beside a backup, of a collection or of a set is read whole only up to the one limit of
// texts: one byte more is refused as damaged, whatever it holds, without being read.
TEST(DescriptionFileTest, OverlongDescriptionsAreRefusedUnread)
{
    const std::vector<std::pair<const char*, std::function<void(const platform::StorageFile&)>>> readers = {
        {"AppInfo.txt", [](const platform::StorageFile& file) { AppBackupInfo::JsonDeserialize(file, std::nullopt); }},
        {"AppsInfo.txt", [](const platform::StorageFile& file) { AppsBackupCollection::Load(file); }},
        {"metadata.json",
         [](const platform::StorageFile& file) { ZelvrantConvert::DataBackupInfoCollection::Load(file); }},
    };
    constexpr auto limit = std::uintmax_t(OrvHelper::StreamHelper::MaxTextLength);
    for (const auto& [name, read] : readers) {
        SCOPED_TRACE(name);
        TempDir dir;
        // A valid description padded with spaces to the limit still reads.
        const std::string json = R"({"Name": "n", "FamilyName": "Example.Notes_abcdefghijklm", "Apps": []})";
        dir.write(name, QByteArray::fromStdString(json + std::string(limit - json.size(), ' ')));
        const platform::StorageFile file = platform::StorageFile::fromPath(dir.qpath(name));
        EXPECT_NO_THROW(read(file));
        // One byte more: refused by its length alone.
        std::filesystem::resize_file(dir.path() / name, limit + 1);
        try {
            read(file);
            ADD_FAILURE() << "an overlong description was read";
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.kind(), platform::ErrorKind::Corrupt);
            EXPECT_EQ(error.path(), file.path());
        }
    }
}
