// Listing an application's backups: what the walk finds and in what order, the filter, and a walk
// that meets unreadable items and must still report every good backup.
#include "BackupFixture.h"

#include "engine/AppBackupInfo.h"

#include <QStringList>

using namespace Karvello;
using namespace testing_support;

namespace {

class ListingTest : public BackupTest {
protected:
    // The names of the backups found, in the order OnAdd saw them.
    std::vector<AppBackupInfoPtr> list(bool sortByDate = false, std::stop_token token = {},
                                       const QString& familyName = notesFamily)
    {
        seen.clear();
        return wait(AppBackupInfo::JsonDeserializeAllBackups_Ex(
            platform::StorageFolder::fromPath(backups.qpath()), familyName, true, sortByDate, token,
            [this](const AppBackupInfoPtr& abi) { seen << abi->BackupName(); }, std::nullopt));
    }
    static QStringList namesOf(const std::vector<AppBackupInfoPtr>& found)
    {
        QStringList names;
        for (const auto& abi : found)
            names << abi->BackupName();
        return names;
    }
    void folderBackup(const std::filesystem::path& relative, const QString& name, const QString& iso)
    {
        backups.write(relative / "AppInfo.txt", notesDescription(name, iso));
        writeZip(backups.path() / relative / "AppData.zip", {{QStringLiteral("LocalState/notes.txt"), "n"}});
    }
    void singleFile(const std::filesystem::path& relative, const QString& name, const QString& iso)
    {
        writeZip(backups.path() / relative, {{QStringLiteral("AppData/LocalState/notes.txt"), "notes"},
                                             {QStringLiteral("AppInfo.txt"), notesDescription(name, iso)}});
    }

    QStringList seen;
};

} // namespace

TEST_F(ListingTest, FindsBothKindsInWalkOrderAndStopsAtAFolderBackup)
{
    singleFile("A.zip", QStringLiteral("a"), QStringLiteral("2017-01-01T00:00:00Z"));
    singleFile("B.ZIP", QStringLiteral("b"), QStringLiteral("2019-01-01T00:00:00Z"));
    backups.write("C.txt", notesDescription(QStringLiteral("not an archive")));
    writeZip(backups.path() / "D.zip", {{QStringLiteral("AppInfo.txt"), ""}});
    folderBackup("E", QStringLiteral("e"), QStringLiteral("2018-01-01T00:00:00Z"));
    // Inside a folder backup nothing more is looked at.
    singleFile("E/Nested.zip", QStringLiteral("nested"), QStringLiteral("2018-01-01T00:00:00Z"));
    // A folder described for another application is walked further.
    backups.write("F/AppInfo.txt", notesDescription(QStringLiteral("other"), QStringLiteral("2018-01-01T00:00:00Z"),
                                                    QStringLiteral("Orvane.Mail_19dac5m78p6ew")));
    singleFile("F/G.zip", QStringLiteral("g"), QStringLiteral("2016-01-01T00:00:00Z"));

    const std::vector<AppBackupInfoPtr> found = list();
    EXPECT_EQ(namesOf(found), (QStringList{"a", "b", "e", "g"}));
    EXPECT_EQ(seen, namesOf(found));
    EXPECT_EQ(namesOf(list(true)), (QStringList{"b", "e", "a", "g"}));

    const AppBackupInfo& folder = *found[2];
    EXPECT_FALSE(folder.IsSingleFile());
    ASSERT_TRUE(folder.AppBackupDataFolder());
    EXPECT_EQ(folder.AppBackupDataFolder()->hostPath(), backups.path() / "E");
    EXPECT_EQ(folder.ZipFileSize(), std::filesystem::file_size(backups.path() / "E/AppData.zip"));
    EXPECT_TRUE(found[0]->IsSingleFile());
}

// The record keeps the archive it was read from: a renamed copy stands beside an archive of the
// description's own name, and each record measures and names its own file.
TEST_F(ListingTest, ASingleFileRecordKeepsTheArchiveItWasReadFrom)
{
    singleFile("Copy of daily.zip", QStringLiteral("daily"), QStringLiteral("2017-01-01T00:00:00Z"));
    writeZip(backups.path() / "daily.zip",
             {{QStringLiteral("AppData/big.bin"), QByteArray(5000, 'x')},
              {QStringLiteral("AppInfo.txt"), notesDescription(QStringLiteral("daily"))}});

    const std::vector<AppBackupInfoPtr> found = list();
    ASSERT_EQ(found.size(), 2u);
    for (const char* name : {"Copy of daily.zip", "daily.zip"}) {
        const auto it = std::find_if(found.begin(), found.end(), [&](const AppBackupInfoPtr& abi) {
            return abi->BackupFile() && abi->BackupFile()->hostPath() == backups.path() / name;
        });
        ASSERT_NE(it, found.end()) << name;
        EXPECT_EQ((*it)->ZipFileSize(), std::filesystem::file_size(backups.path() / name)) << name;
    }
}

// A single-file record that was not listed finds its archive by name, for its size as for the rest.
TEST_F(ListingTest, ASingleFileRecordNotListedIsSizedFromTheArchiveOfItsName)
{
    singleFile("daily.zip", QStringLiteral("daily"), QStringLiteral("2017-01-01T00:00:00Z"));
    AppBackupInfo record;
    record.setFamilyName(notesFamily);
    record.setBackupName(QStringLiteral("daily"));
    record.setIsSingleFile(true);
    record.setAppBackupDataFolder(platform::StorageFolder::fromPath(backups.qpath()));
    EXPECT_EQ(record.GetZipFileSize(), std::filesystem::file_size(backups.path() / "daily.zip"));
    EXPECT_EQ(record.ZipFileSize(), std::filesystem::file_size(backups.path() / "daily.zip"));
}

TEST_F(ListingTest, TheFamilyNameFilterIsContainmentWithoutBraces)
{
    const auto pass = [](const QString& given, const QString& recorded) {
        AppBackupInfo abi;
        abi.setFamilyName(recorded);
        return AppBackupInfo::FamilyNameFilter(given)(abi);
    };
    EXPECT_TRUE(pass(QStringLiteral("Example.App_abc"), QStringLiteral("Example.App_abcdef")));
    EXPECT_TRUE(pass(QStringLiteral("{6F1C2B3A}"), QStringLiteral("6f1c2b3a_1")));
    EXPECT_FALSE(pass(QStringLiteral("Example.App_abcdef"), QStringLiteral("Example.App_abc")));
    EXPECT_FALSE(pass(QStringLiteral("{}"), QStringLiteral("Example.App_abc")));
    EXPECT_FALSE(pass(QStringLiteral("Example"), QString()));
}

// An archive that is no archive and a description that is no description, met early in the walk: every
// good backup after them is still reported, and the listing then fails naming the first of them.
TEST_F(ListingTest, AnUnreadableItemHidesNoLaterBackupAndIsReportedByName)
{
    backups.write("A broken.zip", "not an archive at all");
    singleFile("B.zip", QStringLiteral("b"), QStringLiteral("2017-01-01T00:00:00Z"));
    backups.write("C/AppInfo.txt", "{ this is not json");
    folderBackup("C/D", QStringLiteral("d"), QStringLiteral("2017-01-01T00:00:00Z"));
    writeZip(backups.path() / "E/bad description.zip", {{QStringLiteral("AppInfo.txt"), "[1, 2"}});
    folderBackup("F", QStringLiteral("f"), QStringLiteral("2017-01-01T00:00:00Z"));

    try {
        list();
        FAIL() << "the listing reported no error";
    } catch (const platform::Error& error) {
        EXPECT_TRUE(error.path().endsWith(QStringLiteral("A broken.zip"))) << error.text().toStdString();
    }
    EXPECT_EQ(seen, (QStringList{"b", "d", "f"}));
}

TEST_F(ListingTest, ACancelledListingReturnsWhatItFoundWithoutAnError)
{
    singleFile("A.zip", QStringLiteral("a"), QStringLiteral("2017-01-01T00:00:00Z"));
    singleFile("B.zip", QStringLiteral("b"), QStringLiteral("2019-01-01T00:00:00Z"));
    singleFile("C.zip", QStringLiteral("c"), QStringLiteral("2018-01-01T00:00:00Z"));

    std::stop_source source;
    const std::vector<AppBackupInfoPtr> found = wait(AppBackupInfo::JsonDeserializeAllBackups_Ex(
        platform::StorageFolder::fromPath(backups.qpath()), notesFamily, false, true, source.get_token(),
        [&](const AppBackupInfoPtr& abi) {
            if (abi->BackupName() == QStringLiteral("b"))
                source.request_stop();
        },
        std::nullopt));
    EXPECT_EQ(namesOf(found), (QStringList{"a", "b"}));

    EXPECT_THROW(list(false, source.get_token()), platform::OperationCanceledError);
}

// What a backup writes, the listing reads back, with the sizes the backup gave.
TEST_F(ListingTest, ListsTheBackupsThatWereMade)
{
    std::map<bool, std::optional<quint64>> made;
    for (const bool single : {true, false}) {
        const AppInfo::BackupResult res = wait(notes().BackupDataInBackupFolder(
            backupFolder(), single ? QStringLiteral("single") : QStringLiteral("folder"),
            platform::CompressionLevel::Optimal, {}, true, single));
        ASSERT_TRUE(res.Success);
        made[single] = res.Result->ZipFileSize();
    }
    const platform::StorageFolder appFolder = *notes().GetAppBackupFolder(backupFolder());
    const std::vector<AppBackupInfoPtr> found =
        wait(AppBackupInfo::JsonDeserializeAllBackups_Ex(appFolder, notesFamily, true, false, {}, {}, std::nullopt));
    ASSERT_EQ(namesOf(found), (QStringList{"single", "folder"}));
    EXPECT_TRUE(found[0]->IsSingleFile());
    EXPECT_EQ(found[0]->ZipFileSize(), made[true]);
    EXPECT_FALSE(found[1]->IsSingleFile());
    EXPECT_EQ(found[1]->ZipFileSize(), made[false]);
}

// The two-level form reads folder backups alone: an application's folder that is itself described,
// and the described folders one level below the others; archives are not opened.
TEST_F(ListingTest, TheTwoLevelFormReadsFolderBackupsOnly)
{
    folderBackup(notesFamily.toStdString() + "/Older", QStringLiteral("older"), QStringLiteral("2017-01-01T00:00:00Z"));
    folderBackup(notesFamily.toStdString() + "/Newer", QStringLiteral("newer"), QStringLiteral("2019-01-01T00:00:00Z"));
    folderBackup(notesFamily.toStdString() + "/Newer/Deeper", QStringLiteral("deeper"),
                 QStringLiteral("2020-01-01T00:00:00Z"));
    singleFile(notesFamily.toStdString() + "/single.zip", QStringLiteral("single"),
               QStringLiteral("2018-01-01T00:00:00Z"));
    folderBackup("Described", QStringLiteral("top"), QStringLiteral("2018-01-01T00:00:00Z"));
    backups.write("Broken/Bad/AppInfo.txt", "{ not json");

    QStringList found;
    EXPECT_THROW(wait(AppBackupInfo::JsonDeserializeAllBackups(
                     backupFolder(), notesFamily, false, true, {},
                     [&](const AppBackupInfoPtr& abi) { found << abi->BackupName(); }, std::nullopt)),
                 platform::Error);
    EXPECT_EQ(found, (QStringList{"top", "newer", "older"}));
}

TEST_F(ListingTest, TheRecordListsItsOwnFolder)
{
    singleFile(notesFamily.toStdString() + "/mine.zip", QStringLiteral("mine"), QStringLiteral("2017-01-01T00:00:00Z"));
    singleFile("theirs.zip", QStringLiteral("theirs"), QStringLiteral("2017-01-01T00:00:00Z"));
    const std::vector<AppBackupInfoPtr> found =
        wait(notes().GetBackupsInfoList(backupFolder(), true, false, {}, {}, std::nullopt));
    EXPECT_EQ(namesOf(found), QStringList{"mine"});

    AppInfo other = notes();
    other.setFamilyName(QStringLiteral("Orvane.Mail_19dac5m78p6ew"));
    EXPECT_TRUE(wait(other.GetBackupsInfoList(backupFolder(), true, false, {}, {}, std::nullopt)).empty());
}
