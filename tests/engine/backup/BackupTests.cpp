// Backing up one application: both layouts, replacing a backup of the same name, and failures that
// must leave the older backup as it was and nothing of their own.
#include "BackupFixture.h"

#include "engine/AppBackupInfo.h"

#include "platform/SafeWrite.h"

using namespace Karvello;
using namespace testing_support;

namespace {

// Runs every LayoutTest case once for each entry of layouts, while the BackupTest cases choose
// their layout themselves. A LayoutTest case makes its backups through backUp, then inspects the
// disk through item, dataArchive, dataPrefix and description, which hide where each layout keeps
// its parts. The single file holds the data under AppData/ beside AppInfo.txt; the folder holds
// AppInfo.txt next to an AppData.zip whose entries have no prefix. The data is read from the
// phone's directory, so a case changes that directory between two backups to tell old content from
// new.
struct Layout {
    const char* name;
    bool singleFile;
    // The item the backup "Notes: daily" makes in the application's folder.
    std::string item;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Layout. Parameters then print as "Folder" instead of as raw bytes.
void PrintTo(const Layout& layout, std::ostream* os)
{
    *os << layout.name;
}

// Cleaning "Notes: daily" drops the colon and keeps the space, which gives "Notes daily"; the
// single file adds ".zip".
const Layout layouts[] = {{"SingleFile", true, "Notes daily.zip"}, {"Folder", false, "Notes daily"}};

class LayoutTest : public BackupTest, public ::testing::WithParamInterface<Layout> {
protected:
    // A default-constructed token has no stop state, so a backup is cancelled only when the caller
    // passes a token. The literal true asks for entries for empty folders.
    AppInfo::BackupResult backUp(std::stop_token token = {})
    {
        return wait(notesApp.BackupDataInBackupFolder(backupFolder(), QStringLiteral("Notes: daily"),
                                                      platform::CompressionLevel::Optimal, token, true,
                                                      GetParam().singleFile));
    }
    std::filesystem::path item() const { return notesBackups() / GetParam().item; }
    // The archive that holds the data.
    std::filesystem::path dataArchive() const { return GetParam().singleFile ? item() : item() / "AppData.zip"; }
    // Goes in front of each entry name looked up in dataArchive: the notes are
    // AppData/LocalState/notes.txt in the single file and LocalState/notes.txt in the folder's
    // archive.
    QString dataPrefix() const { return GetParam().singleFile ? QStringLiteral("AppData/") : QString(); }
    QByteArray description() const
    {
        // The folder's description is a plain file, and backups.read takes a path relative to the
        // backup root, hence lexically_relative.
        return GetParam().singleFile ? zipEntry(item(), QStringLiteral("AppInfo.txt"))
                                     : backups.read(item().lexically_relative(backups.path()) / "AppInfo.txt");
    }

    // GoogleTest builds a new fixture for each case, so the backups within one case share this
    // object and separate cases do not.
    AppInfo notesApp = notes();
};

} // namespace

TEST_P(LayoutTest, WritesTheLayoutUnderTheCleanNameWithTheNameAsTyped)
{
    const AppInfo::BackupResult res = backUp();
    ASSERT_TRUE(res.Success);
    ASSERT_FALSE(res.Exception());
    // Fatal because the result is dereferenced further down.
    ASSERT_TRUE(res.Result);

    // Comparing the whole set also catches a temporary file left beside the item.
    EXPECT_EQ(namesIn(notesBackups()), std::set<std::string>{GetParam().item});
    const QStringList data{dataPrefix() + "LocalState/notes.txt", dataPrefix() + "Settings/settings.dat"};
    if (GetParam().singleFile) {
        EXPECT_EQ(zipEntries(item()), data + QStringList{QStringLiteral("AppInfo.txt")});
    } else {
        EXPECT_EQ(namesIn(item()), (std::set<std::string>{"AppData.zip", "AppInfo.txt"}));
        EXPECT_EQ(zipEntries(dataArchive()), data);
    }
    EXPECT_EQ(zipEntry(dataArchive(), dataPrefix() + "LocalState/notes.txt"), "my notes");

    const AppBackupInfoPtr described = AppBackupInfo::JsonDeserialize(QString::fromUtf8(description()), std::nullopt);
    ASSERT_TRUE(described);
    // Only the item on disk loses the colon; the description keeps the name as typed.
    EXPECT_EQ(described->BackupName(), QStringLiteral("Notes: daily"));
    EXPECT_EQ(described->FamilyName(), notesFamily);
    EXPECT_EQ(described->FullName(), notesFullName);
    EXPECT_TRUE(described->DateTimeUTC());

    const AppBackupInfo& made = *res.Result;
    EXPECT_EQ(made.IsSingleFile(), GetParam().singleFile);
    // In the folder layout the size is that of AppData.zip alone, without AppInfo.txt.
    EXPECT_EQ(made.ZipFileSize(), std::filesystem::file_size(dataArchive()));
    if (GetParam().singleFile) {
        ASSERT_TRUE(made.BackupFile());
        EXPECT_EQ(made.BackupFile()->hostPath(), item());
        EXPECT_FALSE(made.AppBackupDataFolder());
    } else {
        ASSERT_TRUE(made.AppBackupDataFolder());
        EXPECT_EQ(made.AppBackupDataFolder()->hostPath(), item());
    }
}

TEST_P(LayoutTest, ABackupOfTheSameNameReplacesTheOldOneWhole)
{
    ASSERT_TRUE(backUp().Success);
    // No backup writes this file, so it would survive if the new backup were merged into the old
    // folder instead of replacing it. A single file has no inside to put it in.
    if (!GetParam().singleFile)
        backups.write(item().lexically_relative(backups.path()) / "stray.txt", "left by hand");
    // One file changes and one disappears: the first shows that new data is stored, the second
    // that no entry is carried over from the old archive.
    phone.write(onPhone(notesData) / "LocalState/notes.txt", "newer notes");
    std::filesystem::remove(phone.dir().path() / onPhone(notesData) / "Settings/settings.dat");

    ASSERT_TRUE(backUp().Success);
    EXPECT_EQ(namesIn(notesBackups()), std::set<std::string>{GetParam().item});
    if (!GetParam().singleFile)
        EXPECT_EQ(namesIn(item()), (std::set<std::string>{"AppData.zip", "AppInfo.txt"}));
    EXPECT_EQ(zipEntry(dataArchive(), dataPrefix() + "LocalState/notes.txt"), "newer notes");
    EXPECT_FALSE(zipEntries(dataArchive()).contains(dataPrefix() + "Settings/settings.dat"));
}

// Each failure is reported as one, leaves the older backup of the name byte for byte, and leaves no
// file of its own in the application's folder.
TEST_P(LayoutTest, AFailedBackupLeavesTheOldOneAndNothingElse)
{
    ASSERT_TRUE(backUp().Success);
    const QByteArray oldDescription = description();
    const auto oldSize = std::filesystem::file_size(dataArchive());

    std::stop_source cancelled;
    // The stop is requested before the backup starts and while the data is still there, so the
    // token is the only cause of this failure. It comes back inside the result and is not thrown
    // out of wait.
    cancelled.request_stop();
    const AppInfo::BackupResult onCancel = backUp(cancelled.get_token());
    EXPECT_FALSE(onCancel.Success);
    EXPECT_TRUE(onCancel.Exception());

    // The second failure has another cause and is recognised by its message key.
    std::filesystem::remove_all(phone.dir().path() / onPhone(notesData));
    const AppInfo::BackupResult noData = backUp();
    EXPECT_FALSE(noData.Success);
    EXPECT_EQ(noData.ResultString, QStringLiteral("Cannot_GetDataFolder"));

    EXPECT_EQ(namesIn(notesBackups()), std::set<std::string>{GetParam().item});
    if (!GetParam().singleFile)
        EXPECT_EQ(namesIn(item()), (std::set<std::string>{"AppData.zip", "AppInfo.txt"}));
    EXPECT_EQ(description(), oldDescription);
    EXPECT_EQ(std::filesystem::file_size(dataArchive()), oldSize);
}

// The archive is complete but cannot be put in place: an item of the other kind holds the name.
TEST_P(LayoutTest, ABackupThatCannotBePutInPlaceIsNoSuccessAndLeavesNothing)
{
    // A folder called "Notes daily.zip" blocks the single file, and a file called "Notes daily"
    // blocks the folder. mkdir makes kept.txt a directory too, so the blocking folder is not
    // empty.
    if (GetParam().singleFile)
        backups.mkdir(item().lexically_relative(backups.path()) / "kept.txt");
    else
        backups.write(item().lexically_relative(backups.path()), "a file of that name");

    const AppInfo::BackupResult res = backUp();
    EXPECT_FALSE(res.Success);
    EXPECT_TRUE(res.Exception());
    EXPECT_FALSE(res.Result);
    EXPECT_EQ(namesIn(notesBackups()), std::set<std::string>{GetParam().item});
    if (GetParam().singleFile)
        EXPECT_EQ(namesIn(item()), std::set<std::string>{"kept.txt"});
    else
        EXPECT_EQ(backups.read(item().lexically_relative(backups.path())), "a file of that name");
}

// The last argument names the instances, as in Backup/LayoutTest.<case>/Folder. GoogleTest
// requires these names to be unique and without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Backup, LayoutTest, ::testing::ValuesIn(layouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackupTest, AStaleDataFolderPathIsLocatedAnewFromThePackage)
{
    AppInfo app = notes();
    // The notes entry found below cannot come from this path, so the backup must have located the
    // folder by other means.
    app.setDataFolder(QStringLiteral("U:\\Users\\DefApps\\APPDATA\\Local\\Packages\\Gone"));
    const AppInfo::BackupResult res = wait(app.BackupDataInBackupFolder(
        backupFolder(), QStringLiteral("b"), platform::CompressionLevel::Fastest, {}, false, true));
    ASSERT_TRUE(res.Success);
    EXPECT_TRUE(zipEntries(notesBackups() / "b.zip").contains(QStringLiteral("AppData/LocalState/notes.txt")));
}

TEST_F(BackupTest, EmptyFoldersAreEntriesOnlyWhenAsked)
{
    phone.dir().mkdir(onPhone(notesData) / "LocalState/Empty");
    // Both passes write b.zip, the second replacing the first. With false first, the entry seen in
    // the second pass cannot be a leftover.
    for (const bool include : {false, true}) {
        const AppInfo::BackupResult res = wait(notes().BackupDataInBackupFolder(
            backupFolder(), QStringLiteral("b"), platform::CompressionLevel::NoCompression, {}, include, true));
        ASSERT_TRUE(res.Success);
        EXPECT_EQ(zipEntries(notesBackups() / "b.zip").contains(QStringLiteral("AppData/LocalState/Empty/")), include);
    }
}

TEST_F(BackupTest, ANameThatCleansToNothingIsRefusedBeforeAnythingIsWritten)
{
    // Cleaning removes both colons and leaves no item name. This error is thrown out of wait,
    // unlike the failures that come back in a BackupResult.
    EXPECT_THROW(wait(notes().BackupDataInBackupFolder(backupFolder(), QStringLiteral("::"),
                                                       platform::CompressionLevel::Optimal, {}, true, true)),
                 platform::Error);
    EXPECT_TRUE(namesIn(notesBackups()).empty());
}

// An empty data folder: the single file holds the description (and the data's own directory entry when
// empty folders are asked for); the folder layout's archive is a valid one without entries.
TEST_F(BackupTest, AnEmptyDataFolderGivesAnArchiveWithoutData)
{
    const std::filesystem::path data = phone.dir().path() / onPhone(notesData);
    // The folder must exist and be empty; if it were only removed, the backup would fail with
    // Cannot_GetDataFolder.
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);

    ASSERT_TRUE(wait(notes().BackupDataInBackupFolder(backupFolder(), QStringLiteral("single"),
                                                      platform::CompressionLevel::Optimal, {}, true, true))
                    .Success);
    EXPECT_EQ(zipEntries(notesBackups() / "single.zip"), (QStringList{"AppData/", "AppInfo.txt"}));

    ASSERT_TRUE(wait(notes().BackupDataInBackupFolder(backupFolder(), QStringLiteral("folder"),
                                                      platform::CompressionLevel::Optimal, {}, true, false))
                    .Success);
    // Without a prefix the data folder itself has no entry name, so the archive lists nothing even
    // though empty folders are asked for.
    EXPECT_TRUE(zipEntries(notesBackups() / "folder/AppData.zip").isEmpty());
}
