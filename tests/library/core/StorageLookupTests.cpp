#include "support/TempDir.h"

#include "library/helpers/StorageHelperCopy.h"
#include "library/helpers/StorageHelperLookup.h"
#include "library/helpers/StorageHelperReCreate.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace OrvHelper;
namespace fs = std::filesystem;

namespace {

// A backup folder holding a folder "Apps", a file "AppInfo.txt" and a folder "Mixed Case".
class StorageFixture : public testing::Test {
protected:
    void SetUp() override
    {
        dir.write("Apps/one.zip", "zip");
        dir.write("AppInfo.txt", "{}");
        dir.mkdir("Mixed Case");
        root.emplace(platform::StorageFolder::fromPath(dir.qpath()));
    }

    testing_support::TempDir dir;
    std::optional<platform::StorageFolder> root;
};

struct LookupCase {
    const char* name;
    bool file;
    bool folder;
};

TEST_F(StorageFixture, LookupsTellFilesFromFolders)
{
    const LookupCase cases[] = {
        {"Apps", false, true},
        {"AppInfo.txt", true, false},
        {"Mixed Case", false, true},
        {"missing", false, false},
    };
    for (const LookupCase& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StorageHelper::TryGetFileAsync(*root, name).has_value(), c.file);
        EXPECT_EQ(StorageHelper::TryGetFolderAsync(*root, name).has_value(), c.folder);
        EXPECT_EQ(StorageHelper::FileExistsAsync(*root, name), c.file);
        EXPECT_EQ(StorageHelper::FolderExistsAsync(*root, name), c.folder);
        EXPECT_EQ(StorageHelper::ItemExistsAsync(*root, name), c.file || c.folder);
    }
    EXPECT_EQ(StorageHelper::TryGetFileAsync(*root, QStringLiteral("AppInfo.txt"))->size(), 2u);
}

TEST_F(StorageFixture, GetOrCreateKeepsWhatIsThereAndNeverTheOtherKind)
{
    const auto apps = StorageHelper::GetOrCreateFolderAsync(*root, QStringLiteral("Apps"));
    ASSERT_TRUE(apps);
    EXPECT_TRUE(fs::exists(dir.path() / "Apps/one.zip"));

    EXPECT_FALSE(StorageHelper::GetOrCreateFolderAsync(*root, QStringLiteral("AppInfo.txt")));
    EXPECT_TRUE(fs::is_regular_file(dir.path() / "AppInfo.txt"));
    EXPECT_EQ(dir.read("AppInfo.txt"), QByteArray("{}"));
    EXPECT_FALSE(StorageHelper::GetOrCreateFileAsync(*root, QStringLiteral("Apps")));
    EXPECT_TRUE(fs::is_directory(dir.path() / "Apps"));

    EXPECT_TRUE(StorageHelper::GetOrCreateFolderAsync(*root, QStringLiteral("New")));
    EXPECT_TRUE(fs::is_directory(dir.path() / "New"));
    const auto file = StorageHelper::GetOrCreateFileAsync(*root, QStringLiteral("AppInfo.txt"));
    ASSERT_TRUE(file);
    EXPECT_EQ(dir.read("AppInfo.txt"), QByteArray("{}"));
    EXPECT_TRUE(StorageHelper::GetOrCreateFileAsync(*root, QStringLiteral("new.txt")));
    EXPECT_TRUE(fs::is_regular_file(dir.path() / "new.txt"));
}

TEST(CleanName, RemovesOnlyTheCharactersFileNamesMayNotHold)
{
    EXPECT_EQ(StorageHelper::CleanName(QStringLiteral("a:b/c?.zip")), QStringLiteral("abc.zip"));
    EXPECT_EQ(StorageHelper::CleanName(QStringLiteral(" <Notes>|\"*\\ ")), QStringLiteral(" Notes "));
    EXPECT_EQ(StorageHelper::CleanName(QStringLiteral("tab\there\x01\x1f")), QStringLiteral("tabhere"));
    EXPECT_EQ(StorageHelper::CleanName(QStringLiteral("Zoë 日本")), QStringLiteral("Zoë 日本"));
    EXPECT_EQ(StorageHelper::CleanName(QStringLiteral("??")), QString());
}

TEST_F(StorageFixture, ReCreateFolderReplacesTheFolderOfTheCleanedName)
{
    dir.write("Collection 1/old.zip", "old");
    const platform::StorageFolder made = StorageHelper::ReCreateFolder(*root, QStringLiteral("Collection: 1?"));
    EXPECT_EQ(made.name(), QStringLiteral("Collection 1"));
    EXPECT_TRUE(fs::is_directory(dir.path() / "Collection 1"));
    EXPECT_FALSE(fs::exists(dir.path() / "Collection 1/old.zip"));
}

TEST_F(StorageFixture, ReCreateRefusesNamesThatCleanToNothingOrADotName)
{
    // Cleaned, these would name the folder itself or its parent.
    for (const QString& name : {QStringLiteral(":."), QStringLiteral(".?."), QStringLiteral("<>"), QString()}) {
        SCOPED_TRACE(name.toStdString());
        try {
            StorageHelper::ReCreateFolder(*root, name);
            ADD_FAILURE() << "accepted";
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.kind(), platform::ErrorKind::InvalidName);
        }
        EXPECT_THROW(StorageHelper::ReCreateFile(*root, name), platform::Error);
    }
    EXPECT_TRUE(fs::exists(dir.path() / "Apps/one.zip"));
    EXPECT_TRUE(fs::exists(dir.path()));
}

TEST_F(StorageFixture, ReCreateFolderFailsOverAFileAndKeepsIt)
{
    EXPECT_THROW(StorageHelper::ReCreateFolder(*root, QStringLiteral("AppInfo.txt")), platform::Error);
    EXPECT_EQ(dir.read("AppInfo.txt"), QByteArray("{}"));
}

TEST_F(StorageFixture, ReCreateFileEmptiesTheFileOfTheCleanedName)
{
    const platform::StorageFile file = StorageHelper::ReCreateFile(*root, QStringLiteral("App|Info.txt"));
    EXPECT_EQ(file.name(), QStringLiteral("AppInfo.txt"));
    EXPECT_EQ(dir.read("AppInfo.txt"), QByteArray());
}

TEST_F(StorageFixture, DeleteItemsEmptiesTheFolderAndKeepsIt)
{
    dir.write("Apps/sub/deep.txt", "x");
    dir.write("Apps/top.txt", "x");
    const auto apps = platform::StorageFolder::fromPath(dir.qpath("Apps"));
    EXPECT_TRUE(StorageHelper::DeleteItemsAsync(apps, platform::StorageDeleteOption::PermanentDelete));
    EXPECT_TRUE(fs::is_directory(dir.path() / "Apps"));
    EXPECT_TRUE(fs::is_empty(dir.path() / "Apps"));
    EXPECT_TRUE(fs::exists(dir.path() / "AppInfo.txt"));
}

TEST_F(StorageFixture, DeleteItemsRemovesALinkNotItsTarget)
{
    dir.write("outside/keep.txt", "keep");
    dir.mkdir("data");
    fs::create_directory_symlink(dir.path() / "outside", dir.path() / "data/link");
    const auto data = platform::StorageFolder::fromPath(dir.qpath("data"));
    StorageHelper::DeleteItemsAsync(data, platform::StorageDeleteOption::PermanentDelete);
    EXPECT_TRUE(fs::exists(dir.path() / "outside/keep.txt"));
}

} // namespace
