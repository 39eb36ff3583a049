// Restoring and resetting an application's data: both layouts, the archive a listed record came from,
// and archives or folders that must be refused before anything in the data folder is deleted.
#include "BackupFixture.h"

#include "engine/BackupFolderPlace.h"

#include "support/FileTree.h"
#include "support/Wait.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

using namespace Karvello;
using namespace testing_support;

namespace {

class RestoreTest : public BackupTest {
protected:
    // The same folder in two forms: this is its real place on the test machine's disk, for direct
    // checks, while dataFolder() opens it by the path the phone would use.
    std::filesystem::path dataPath() const { return phone.dir().path() / onPhone(notesData); }
    platform::StorageFolder dataFolder() const { return platform::StorageFolder::fromPath(notesData); }

    // Backs the notes up as "Notes: daily" and lists the backups of the application's folder.
    AppBackupInfoPtr backUpAndList(bool singleFile,
                                   platform::CompressionLevel level = platform::CompressionLevel::Optimal)
    {
        // The result of the backup is checked but not handed on. Tests get the record as listOne()
        // reads it back from the backup folder, the way a listed backup reaches a restore. The
        // colon in the name cannot stand in a file name, so the backup lies on disk as "Notes
        // daily".
        const AppInfo::BackupResult made = wait(notesApp.BackupDataInBackupFolder(
            backupFolder(), QStringLiteral("Notes: daily"), level, {}, true, singleFile));
        EXPECT_TRUE(made.Success);
        return listOne();
    }
    // Expects exactly one backup, so a test that makes a second one must first clear
    // notesBackups(). An empty list gives null, not a fatal failure, because gtest's ASSERT macros
    // need a function returning void; hence the ASSERT_TRUE on the record in the tests.
    AppBackupInfoPtr listOne()
    {
        const std::vector<AppBackupInfoPtr> found = wait(AppBackupInfo::JsonDeserializeAllBackups_Ex(
            backupFolder(), notesFamily, false, false, {}, {}, std::nullopt));
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? nullptr : found.front();
    }
    // The data as the user changed it after the backup.
    void changeData() const
    {
        // One file overwritten, one added to an existing folder and one in a folder that may be
        // new. A restore has to undo all three, except that the TempState folder itself stays,
        // empty.
        phone.write(onPhone(notesData) / "LocalState/notes.txt", "newer notes");
        phone.write(onPhone(notesData) / "LocalState/extra.txt", "extra");
        phone.write(onPhone(notesData) / "TempState/cache.bin", "cache");
    }

    // Restoring the backup and resetting the application are both refused, and touch nothing.
    void expectRestoreAndResetRefused(AppBackupInfo& backup)
    {
        const FileTree before = fileTree(dataPath());
        const AppInfoCached::RestoreResult restored = wait(backup.RestoreData(dataFolder(), {}));
        EXPECT_FALSE(restored.Success);
        EXPECT_TRUE(restored.Exception());
        const AppInfoCached::RestoreResult reset = wait(notesApp.ResetData());
        EXPECT_FALSE(reset.Success);
        // The key tells a refusal from a data folder that was not found, which gives
        // "Cannot_GetDataFolder".
        EXPECT_EQ(reset.ResultString, QStringLiteral("Exception_ResetData"));
        EXPECT_EQ(fileTree(dataPath()), before);
    }

    AppInfo notesApp = notes();
};

TEST_F(RestoreTest, RestoresBothLayoutsOverChangedData)
{
    for (const bool singleFile : {true, false}) {
        SCOPED_TRACE(singleFile ? "single file" : "folder");
        std::filesystem::remove_all(notesBackups());
        // Taken anew in each round, since the first restore leaves an empty TempState folder that
        // was not there before.
        const FileTree original = fileTree(dataPath());
        const AppBackupInfoPtr backup = backUpAndList(singleFile);
        ASSERT_TRUE(backup);
        changeData();

        const AppInfoCached::RestoreResult res = wait(backup->RestoreData(dataFolder(), {}));
        EXPECT_TRUE(res.Success);
        EXPECT_FALSE(res.Exception());
        // The description never reaches the data folder; what was added since is gone, the folders
        // that the reset emptied stay.
        FileTree expected = original;
        expected["TempState/"] = "";
        EXPECT_EQ(fileTree(dataPath()), expected);
    }
}

// Every file comes back with its own modification time, which an independent reader finds in the
// archive too.
TEST_F(RestoreTest, FilesGetTheirTimesBack)
{
    const std::filesystem::path notesFile = dataPath() / "LocalState/notes.txt";
    ASSERT_TRUE(std::filesystem::exists(notesFile));
    // 2009-02-13 23:31:30 UTC, and a time with nothing but whole seconds in it.
    const timespec times[2] = {{0, UTIME_OMIT}, {1234567890, 0}};
    // The access time is left alone and the modification time is put far in the past, so a file
    // that merely got the time of its restoring could not match.
    ASSERT_EQ(::utimensat(AT_FDCWD, notesFile.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
    const auto seconds = [](const std::filesystem::path& path) {
        // Zeroed first, so if lstat() fails the function gives 0, which fails the comparison.
        struct stat st{};
        ::lstat(path.c_str(), &st);
        return st.st_mtim.tv_sec;
    };
    for (const bool singleFile : {true, false}) {
        SCOPED_TRACE(singleFile ? "single file" : "folder");
        std::filesystem::remove_all(notesBackups());
        const AppBackupInfoPtr backup = backUpAndList(singleFile);
        ASSERT_TRUE(backup);
        const std::optional<platform::StorageFile> zipFile = backup->GetZipFile();
        ASSERT_TRUE(zipFile);
        // Overwriting notes.txt also gives it the current time. Without this step the check below
        // could pass though the restore had set no time.
        changeData();
        ASSERT_TRUE(wait(backup->RestoreData(dataFolder(), {})).Success);
        EXPECT_EQ(seconds(notesFile), 1234567890);

        TempDir unzipped;
        ASSERT_EQ(runProgram(QStringLiteral("unzip"),
                             {QStringLiteral("-q"), zipFile->path(), QStringLiteral("-d"), unzipped.qpath()}),
                  0);
        // The two layouts differ inside the archive: a single file keeps the data below
        // "AppData/", next to the description, while the folder layout's archive has the data at
        // its root.
        const std::filesystem::path extracted =
            unzipped.path() / (singleFile ? "AppData/LocalState/notes.txt" : "LocalState/notes.txt");
        EXPECT_EQ(seconds(extracted), 1234567890);
    }
}

TEST_F(RestoreTest, ListedSingleFileRestoresFromTheArchiveItWasReadFrom)
{
    AppBackupInfoPtr backup = backUpAndList(true);
    ASSERT_TRUE(backup);
    std::filesystem::rename(notesBackups() / "Notes daily.zip", notesBackups() / "renamed.zip");
    // Listed again after the renaming, because the first record was read from an archive that no
    // longer has that name.
    backup = listOne();
    ASSERT_TRUE(backup);
    // An unrelated archive under the name the description gives must not be what is restored.
    writeZip(notesBackups() / "Notes daily.zip",
             {{QStringLiteral("AppInfo.txt"), notesDescription(QStringLiteral("Other"))},
              {QStringLiteral("AppData/other.txt"), "other"}});
    const FileTree original = fileTree(dataPath());
    changeData();

    const std::optional<platform::StorageFile> zipFile = backup->GetZipFile();
    ASSERT_TRUE(zipFile);
    // The record goes by the archive it was read from. Were the name put together from the
    // description, it would be "Notes daily.zip", by now the unrelated archive.
    EXPECT_EQ(zipFile->name(), QStringLiteral("renamed.zip"));
    ASSERT_TRUE(wait(backup->RestoreData(dataFolder(), {})).Success);
    FileTree expected = original;
    expected["TempState/"] = "";
    EXPECT_EQ(fileTree(dataPath()), expected);
}

// The layout read from the archive itself: the kind flag follows it, and the restore that
// decides the path by itself, or finds the data folder from the installed package, gives the same data.
TEST_F(RestoreTest, LayoutDecidedFromTheArchive)
{
    // Data that looks like a single-file backup's inside: a folder "AppData" and a file "AppInfo.txt".
    phone.write(onPhone(notesData) / "AppData/inner.txt", "inner");
    // With this data the folder layout's archive also has "AppData/" and "AppInfo.txt" at its
    // root, so the presence of those names cannot decide the layout.
    phone.write(onPhone(notesData) / "AppInfo.txt", "the app's own");
    for (const bool singleFile : {true, false}) {
        SCOPED_TRACE(singleFile ? "single file" : "folder");
        std::filesystem::remove_all(notesBackups());
        const FileTree original = fileTree(dataPath());
        const AppBackupInfoPtr backup = backUpAndList(singleFile);
        ASSERT_TRUE(backup);
        FileTree expected = original;
        expected["TempState/"] = "";

        // The path is the prefix to restore from: "AppData/" for a single file, and none for the
        // folder layout, where the whole archive is data. Taking "AppData/" there would bring back
        // inner.txt alone.
        const auto path = wait(backup->get_folderPathInZipFile());
        ASSERT_TRUE(path.Success);
        EXPECT_EQ(path.Result, singleFile ? std::optional(QStringLiteral("AppData/")) : std::nullopt);
        const AppInfoCached::RestoreResult set = wait(backup->set_isSingleFile());
        EXPECT_TRUE(set.Success);
        // Result is the layout found and Success says whether it could be found; for the folder
        // layout Success is true and Result false.
        EXPECT_EQ(set.Result, singleFile);
        EXPECT_EQ(backup->IsSingleFile(), singleFile);

        const std::optional<platform::StorageFile> zipFile = backup->GetZipFile();
        ASSERT_TRUE(zipFile);
        changeData();
        // This call is given the archive but neither the record nor a path inside it, so it has to
        // work the layout out for itself.
        ASSERT_TRUE(wait(notesApp.RestoreData_Ex(dataFolder(), zipFile, {})).Success);
        EXPECT_EQ(fileTree(dataPath()), expected);

        // The data is spoiled a second time; otherwise the next restore would find it already
        // right and prove nothing.
        changeData();
        const AppInfoCached::RestoreResult located = wait(backup->RestoreData(std::stop_token()));
        EXPECT_TRUE(located.Success);
        EXPECT_EQ(fileTree(dataPath()), expected);
    }
}

TEST_F(RestoreTest, MissingDataFolderOrArchiveTouchesNothing)
{
    const AppBackupInfoPtr backup = backUpAndList(false);
    ASSERT_TRUE(backup);
    changeData();
    const FileTree before = fileTree(dataPath());

    const AppInfoCached::RestoreResult noFolder = wait(backup->RestoreData(std::nullopt, {}));
    EXPECT_FALSE(noFolder.Success);
    EXPECT_EQ(noFolder.ResultString, QStringLiteral("Cannot_GetDataFolder"));

    // Removed after the listing, so the record still describes a backup whose archive is gone, and
    // the restore has to notice this before it empties the data folder.
    std::filesystem::remove(notesBackups() / "Notes daily" / "AppData.zip");
    const AppInfoCached::RestoreResult noArchive = wait(backup->RestoreData(dataFolder(), {}));
    EXPECT_FALSE(noArchive.Success);
    EXPECT_EQ(noArchive.ResultString, QStringLiteral("Cannot_GetZipFile"));
    EXPECT_EQ(fileTree(dataPath()), before);
}

// Each damage is found by reading the archive through, before the data folder is emptied.
TEST_F(RestoreTest, DamagedOrHostileArchiveIsRefusedBeforeAnythingIsDeleted)
{
    struct Damage {
        const char* name;
        std::function<void(const std::filesystem::path&)> apply;
    };
    // Reads the whole archive, lets `edit` change the bytes and writes them back over the old
    // ones. The ASSERT macros leave only this lambda, not the test, but the failure is still
    // recorded.
    const auto rewrite = [](const std::filesystem::path& archive, const std::function<void(QByteArray&)>& edit) {
        QFile file(QString::fromStdString(archive.string()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        edit(bytes);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    };
    const auto entries = [](QList<std::pair<QString, QByteArray>> data) {
        // Both lists are captured by value or built inside, because the function returned here
        // runs long after entries() has ended. The description comes first in each archive, so
        // what is refused is the data and not a missing description.
        return [data](const std::filesystem::path& archive) {
            QList<std::pair<QString, QByteArray>> all{
                {QStringLiteral("AppInfo.txt"), notesDescription("Notes: daily")}};
            writeZip(archive, all + data);
        };
    };
    // Two of these archives are broken as files; the other three are well formed but have names
    // that cannot be restored faithfully: one leads out of the folder, two are the same once case
    // is ignored, and one is needed both as a file and as a folder.
    const Damage damages[] = {
        {"flipped content byte",
         [&](const std::filesystem::path& archive) {
             rewrite(archive, [](QByteArray& bytes) {
                 const qsizetype at = bytes.indexOf("theme=dark");
                 ASSERT_GE(at, 0);
                 // The fourth letter changes from 'm' (0x6D) to 'l' (0x6C). Length and structure
                 // stay as they were, so only the checksum of the content can show it.
                 bytes[at + 3] = char(bytes[at + 3] ^ 0x01);
             });
         }},
        {"truncated",
         [&](const std::filesystem::path& archive) {
             // A ZIP archive's directory stands at its end, so half the file has lost it.
             rewrite(archive, [](QByteArray& bytes) { bytes.truncate(bytes.size() / 2); });
         }},
        {"name leading out", entries({{QStringLiteral("AppData/LocalState/notes.txt"), "x"},
                                      {QStringLiteral("AppData/../../escaped.txt"), "evil"}})},
        {"names equal ignoring case", entries({{QStringLiteral("AppData/LocalState/notes.txt"), "a"},
                                               {QStringLiteral("AppData/localstate/NOTES.txt"), "b"}})},
        {"file and folder of one name",
         entries({{QStringLiteral("AppData/LocalState"), "a"}, {QStringLiteral("AppData/LocalState/notes.txt"), "b"}})},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        std::filesystem::remove_all(notesBackups());
        // Stored without compression so that "theme=dark" can be found in the archive as plain
        // bytes.
        const AppBackupInfoPtr backup = backUpAndList(true, platform::CompressionLevel::NoCompression);
        ASSERT_TRUE(backup);
        // Damaged after the listing: the record is good, and the restore is the first to meet the
        // bad archive.
        damage.apply(notesBackups() / "Notes daily.zip");
        changeData();
        const FileTree before = fileTree(dataPath());

        const AppInfoCached::RestoreResult res = wait(backup->RestoreData(dataFolder(), {}));
        EXPECT_FALSE(res.Success);
        ASSERT_TRUE(res.Exception());
        // Only platform::Error is caught; an exception of another type leaves the test and fails
        // it. The path named must be the archive's, which tells the person which backup is
        // damaged.
        try {
            std::rethrow_exception(res.Exception());
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.path(), backup->BackupFile()->path());
        }
        EXPECT_EQ(fileTree(dataPath()), before);
        EXPECT_FALSE(std::filesystem::exists(phone.dir().path() / "escaped.txt"));
        // Joined to the data folder as it stands, "AppData/../../escaped.txt" resolves to a file
        // beside that folder, which the comparison of the data tree above would not see.
        EXPECT_FALSE(std::filesystem::exists(dataPath().parent_path() / "escaped.txt"));
    }
}

TEST_F(RestoreTest, CollectionMemberRestoresItsOwnFolderAndIsRefusedWhenAbsent)
{
    const std::filesystem::path collection = backups.path() / "Collection";
    // In a collection the applications share one archive, and each one's data lies below a folder
    // with this name.
    const QString member = AppInfoCached::GetAppBackupFolderName(notesFamily);
    writeZip(collection / "AppsData.zip", {{QStringLiteral("Other_1/LocalState/o.txt"), "other"}});
    // Put together by hand instead of listed: the record has just what the restore needs to find
    // AppsData.zip in the collection's folder.
    AppBackupInfo record(notes(), QStringLiteral("Collection"), std::nullopt, std::nullopt);
    record.setIsMinAppBackupInfo(true);
    record.setAppBackupDataFolder(platform::StorageFolder::fromPath(QString::fromStdString(collection.string())));

    changeData();
    const FileTree before = fileTree(dataPath());
    // The archive can be read but has nothing for this application. Restoring "nothing" would
    // leave the data folder emptied, so it has to count as an error.
    const AppInfoCached::RestoreResult absent = wait(record.RestoreData(dataFolder(), {}));
    EXPECT_FALSE(absent.Success);
    EXPECT_TRUE(absent.Exception());
    EXPECT_EQ(fileTree(dataPath()), before);

    writeZip(collection / "AppsData.zip", {{QStringLiteral("Other_1/LocalState/o.txt"), "other"},
                                           {member + "/LocalState/notes.txt", "from the collection"}});
    ASSERT_TRUE(wait(record.RestoreData(dataFolder(), {})).Success);
    // The member's folder name is cut off and Other_1 is left out. Settings and TempState remain
    // as emptied folders, since the archive has no files for them.
    EXPECT_EQ(fileTree(dataPath()), (FileTree{{"LocalState/", ""},
                                              {"LocalState/notes.txt", "from the collection"},
                                              {"Settings/", ""},
                                              {"TempState/", ""}}));
}

TEST_F(RestoreTest, ResetEmptiesFoldersAndKeepsThem)
{
    // A file directly in the data folder goes too; the folders beside it are emptied and stay.
    phone.write(onPhone(notesData) / "f", "file");
    const AppInfoCached::RestoreResult res = wait(notesApp.ResetData());
    ASSERT_TRUE(res.Success);
    EXPECT_EQ(fileTree(dataPath()), (FileTree{{"LocalState/", ""}, {"Settings/", ""}}));

    // This AppInfo names no application, so no data folder can be found for it, and the reset ends
    // there with its own key.
    AppInfo unknown;
    EXPECT_EQ(wait(unknown.ResetData()).ResultString, QStringLiteral("Cannot_GetDataFolder"));
}

// A data folder that holds the backup folder (or is it) would take the backups with it when emptied.
TEST_F(RestoreTest, RestoreAndResetRefuseADataFolderHoldingTheBackups)
{
    // Covers a backup folder two levels down in the data and one that is the data folder itself,
    // so both "inside" and "equal" must be refused. Making the backup is still allowed there; it
    // is the emptying that is not.
    for (const std::filesystem::path& inside : {dataPath() / "LocalState" / "Backups", dataPath()}) {
        SCOPED_TRACE(inside.string());
        std::filesystem::create_directories(inside);
        host.backupFolder = QString::fromStdString(inside.string());
        const AppBackupInfoPtr backup = backUpAndList(false);
        ASSERT_TRUE(backup);
        expectRestoreAndResetRefused(*backup);
        // Otherwise the next round's backup would take in this round's backups as part of the
        // data.
        std::filesystem::remove_all(inside / notesFamily.toStdString());
    }
}

// A backup folder that holds the data folder (here the data root itself, so that the application's
// backup folder is its data folder): its backups would go with a reset or restore, which are refused.
TEST_F(RestoreTest, RestoreAndResetRefuseADataFolderInsideTheBackupFolder)
{
    host.backupFolder = QString::fromStdString(dataPath().parent_path().string());
    const AppBackupInfoPtr backup = backUpAndList(false);
    ASSERT_TRUE(backup);
    // Confirms the arrangement the test depends on: the backup really lies in the folder that a
    // restore would empty.
    ASSERT_TRUE(std::filesystem::exists(dataPath() / "Notes daily" / "AppData.zip"));
    expectRestoreAndResetRefused(*backup);
}

// Where a backup folder may be chosen: never inside the phone's data roots, nor an application's own
// folder of a backup folder or a folder within one; anywhere else, the phone's folder itself included.
TEST_F(RestoreTest, ABackupFolderIsRefusedInsideTheDataRootsAndInsideAnApplicationsFolder)
{
    const std::filesystem::path root = phone.dir().path();
    // The name decides for folders within a backup folder: one named after a package family, a
    // GUID in braces or the collection is refused, with what lies below it, while a plain "Notes"
    // is accepted. The phone's root is accepted although the data roots lie in it, because the
    // rule looks upwards from the chosen folder and not at what it contains.
    const struct {
        std::filesystem::path folder;
        bool refused;
    } cases[] = {
        {dataPath(), true},
        {dataPath() / "LocalState", true},
        {dataPath().parent_path(), true},
        {root / "C/Data/Users/DefApps/AppData", true},
        {root / "U/Users/DefApps/APPDATA/Local", true},
        {root / "D/WPSystem/AppData/Backups", true},
        {backups.path() / notesFamily.toStdString(), true},
        {backups.path() / notesFamily.toStdString() / "Notes daily", true},
        {backups.path() / "{0B1C2D3E-4F50-6172-8394-A5B6C7D8E9F0}", true},
        {backups.path() / "_AppsBackupCollection" / "Daily", true},
        {backups.path(), false},
        {backups.path() / "Notes", false},
        {root / "C/Data/Users/Public/Backups", false},
        {root, false},
    };
    for (const auto& [folder, refused] : cases) {
        SCOPED_TRACE(folder.string());
        // Opening a folder that is gone throws, so each one has to exist before it is put to the
        // question.
        std::filesystem::create_directories(folder);
        const std::optional<QString> refusal =
            BackupFolderPlace::Refusal(platform::StorageFolder::fromPath(QString::fromStdString(folder.string())));
        // A refusal is a sentence for the person and no value means the folder is accepted, so the
        // check after this one asks for a full stop.
        EXPECT_EQ(refusal.has_value(), refused);
        if (refusal)
            EXPECT_TRUE(refusal->endsWith(u'.')) << refusal->toStdString();
    }
}

// An archive that lies in the data folder, outside the backup folder, is never deleted by its own restore.
TEST_F(RestoreTest, RestoreRefusesAnArchiveInsideTheDataFolder)
{
    const AppBackupInfoPtr backup = backUpAndList(true);
    ASSERT_TRUE(backup);
    std::filesystem::copy_file(notesBackups() / "Notes daily.zip", dataPath() / "copy.zip");
    const FileTree before = fileTree(dataPath());

    // The archive and the path inside it are given directly, without a record. The comparison
    // below includes copy.zip, so it shows that the archive survived as well.
    const AppInfoCached::RestoreResult res = wait(notesApp.RestoreData(
        dataFolder(), platform::StorageFile::fromPath(QString::fromStdString((dataPath() / "copy.zip").string())),
        QStringLiteral("AppData/"), {}));
    EXPECT_FALSE(res.Success);
    EXPECT_TRUE(res.Exception());
    EXPECT_EQ(fileTree(dataPath()), before);
}

TEST_F(RestoreTest, DeleteRemovesTheListedSingleFileOrTheWholeFolder)
{
    // A renamed archive is deleted as listed; the archive under the description's name stays.
    AppBackupInfoPtr single = backUpAndList(true);
    ASSERT_TRUE(single);
    std::filesystem::rename(notesBackups() / "Notes daily.zip", notesBackups() / "renamed.zip");
    single = listOne();
    ASSERT_TRUE(single);
    // Written after the second listing, since listOne() expects a single backup.
    writeZip(notesBackups() / "Notes daily.zip", {{QStringLiteral("AppData/other.txt"), "other"}});
    const AppInfoCached::RestoreResult deletedSingle = wait(single->DeleteBackupData());
    EXPECT_TRUE(deletedSingle.Success);
    EXPECT_EQ(namesIn(notesBackups()), std::set<std::string>{"Notes daily.zip"});
    // The archive is gone, so a second deletion fails; it must not fall back on the one that bears
    // the description's name.
    EXPECT_FALSE(wait(single->DeleteBackupData()).Success);

    std::filesystem::remove_all(notesBackups());
    const AppBackupInfoPtr folder = backUpAndList(false);
    ASSERT_TRUE(folder);
    // A file that no backup made. It goes with the rest, because the folder is deleted as a whole
    // and not file by file.
    backups.write(notesBackups().lexically_relative(backups.path()) / "Notes daily" / "note by the user.txt", "x");
    EXPECT_TRUE(wait(folder->DeleteBackupData()).Success);
    EXPECT_TRUE(namesIn(notesBackups()).empty());
    EXPECT_TRUE(std::filesystem::exists(dataPath() / "LocalState" / "notes.txt"));
}

} // namespace
