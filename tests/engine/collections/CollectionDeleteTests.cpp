// Deleting one member of a collection: the description first, then the member's entries, and the
// whole collection with its last member; lookups that fail touch nothing.
#include "CollectionFixture.h"

using namespace Karvello;
using namespace testing_support;

namespace {

// Builds a collection named Daily, deletes one member through its AppBackupInfo and checks the two
// files that make up the collection: the description AppsInfo.txt and the archive AppsData.zip.
// Tests take the member from member, which looks it up by family name, and read the outcome back
// from disk through listedFamilies and zipEntries. Where a test damages the collection, it fetches
// the member first, so that only the deletion meets the damage.
class MemberDeleteTest : public CollectionTest {
protected:
    std::filesystem::path daily() const { return collections() / "Daily"; }
    AppBackupInfoPtr member(const QString& familyName)
    {
        const auto found = wait(AppsBackupCollection::JsonDeserialize_GetAppBackupInfoList(backupFolder(), familyName,
                                                                                           false, false, {}, {}));
        // An ASSERT macro needs a function that returns void, so a wrong count is only recorded
        // here, and the next line keeps front() from being called on an empty list.
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? nullptr : found.front();
    }
    // Loads the description from disk on each call, so it shows what was written and not what an
    // object in memory holds.
    QStringList listedFamilies() const
    {
        const AppsBackupCollectionPtr collection = AppsBackupCollection::Load(
            platform::StorageFile::fromPath(QString::fromStdString((daily() / "AppsInfo.txt").string())));
        QStringList families;
        for (const MinAppBackupInfo& m : collection->Apps)
            families << m.FamilyName;
        return families;
    }
    // Notes with its own directory entry and a file below it, and weather.
    void twoMembers()
    {
        writeCollection("Daily", collectionJson(QStringLiteral("Daily"), {notesFamily, weatherName}),
                        {{notesFolder, ""},
                         {notesFolder + "LocalState/notes.txt", "notes"},
                         {weatherFolder + "IsolatedStore/cities.xml", "<cities/>"}});
    }
};

} // namespace

TEST_F(MemberDeleteTest, RemovesTheMemberFromTheDescriptionAndEveryEntryOfItsFolder)
{
    twoMembers();
    const AppInfoCached::RestoreResult res = wait(member(notesFamily)->DeleteBackupData());
    EXPECT_TRUE(res.Success);
    EXPECT_FALSE(res.Exception());
    EXPECT_EQ(listedFamilies(), QStringList{weatherName});
    // Both Notes entries are gone, the folder's own and the file below it, while the Weather entry
    // stays.
    EXPECT_EQ(zipEntries(daily() / "AppsData.zip"), QStringList{weatherFolder + "IsolatedStore/cities.xml"});
    // The exact set also shows that rewriting the archive left no temporary file behind.
    EXPECT_EQ(namesIn(daily()), (std::set<std::string>{"AppsData.zip", "AppsInfo.txt"}));
}

TEST_F(MemberDeleteTest, TheLastMemberTakesTheCollectionWithIt)
{
    writeCollection("Daily", collectionJson(QStringLiteral("Daily"), {notesFamily}), {{notesFolder + "n", "n"}});
    // A third file in the folder: deleting only the description and the archive would leave it,
    // and the folder, behind.
    backups.write("_AppsBackupCollection/Daily/Backup Report - x.txt", "line");
    const AppInfoCached::RestoreResult res = wait(member(notesFamily)->DeleteBackupData());
    EXPECT_TRUE(res.Success);
    EXPECT_FALSE(std::filesystem::exists(daily()));
}

// Should the archive's rewrite not happen (a process killed after the description was written), the
// other members are whole and listed and the deleted one is gone from the list.
TEST_F(MemberDeleteTest, TheDescriptionIsWrittenBeforeTheArchiveIsTouched)
{
    twoMembers();
    const AppBackupInfoPtr notes = member(notesFamily);
    backups.write("_AppsBackupCollection/Daily/AppsData.zip", "no archive"); // its rewrite fails
    const AppInfoCached::RestoreResult res = wait(notes->DeleteBackupData());
    // Success and an exception together: the member is off the list, which counts as deleted, and
    // the failed rewrite of the archive is reported beside it.
    EXPECT_TRUE(res.Success);
    EXPECT_TRUE(res.Exception());
    EXPECT_EQ(listedFamilies(), QStringList{weatherName});
}

TEST_F(MemberDeleteTest, AFailedLookupTouchesNothing)
{
    // damage is applied to the collection's folder after the member was looked up; key is the
    // message the deletion must then return.
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> damage;
        QString key;
    };
    const Case cases[] = {
        {"no description", [](const auto& dir) { std::filesystem::remove(dir / "AppsInfo.txt"); },
         QStringLiteral("Cannot_GetJSONFile")},
        {"no archive", [](const auto& dir) { std::filesystem::remove(dir / "AppsData.zip"); },
         QStringLiteral("Cannot_GetZipFile")},
        {"not listed",
         [this](const auto&) {
             // The archive still holds the Notes entries here; only the description has lost the
             // member.
             backups.write("_AppsBackupCollection/Daily/AppsInfo.txt",
                           collectionJson(QStringLiteral("Daily"), {weatherName}));
         },
         QStringLiteral("Cannot_Get_MinAppBackupInfo")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left its collection damaged, so each case builds a new one.
        std::filesystem::remove_all(collections());
        twoMembers();
        const AppBackupInfoPtr notes = member(notesFamily);
        c.damage(daily());
        // Taken after the damage, so the comparison covers only what the deletion itself does.
        const auto before = namesIn(daily());
        // In the "no archive" case there is nothing to read, and the content check at the end is
        // skipped.
        const std::string zip = std::filesystem::exists(daily() / "AppsData.zip")
                                    ? backups.read("_AppsBackupCollection/Daily/AppsData.zip").toStdString()
                                    : std::string();

        const AppInfoCached::RestoreResult res = wait(notes->DeleteBackupData());
        EXPECT_FALSE(res.Success);
        EXPECT_EQ(res.ResultString, c.key);
        EXPECT_EQ(namesIn(daily()), before);
        if (!zip.empty())
            EXPECT_EQ(backups.read("_AppsBackupCollection/Daily/AppsData.zip").toStdString(), zip);
    }
}

// A collection made by a run, one member deleted: the other is restored whole from what is left.
TEST_F(MemberDeleteTest, TheOtherMemberStillRestoresAfterADeletion)
{
    const auto made = run({notesRecord(), weatherRecord()}, QStringLiteral("Daily"));
    ASSERT_TRUE(made && made->Success);
    // Fatal, since restoring from an untouched collection would prove nothing about a deletion.
    ASSERT_TRUE(wait(member(notesFamily)->DeleteBackupData()).Success);

    const std::filesystem::path data = phone.dir().path() / onPhone(weatherData);
    // The phone's file is changed first; otherwise a restore that did nothing would pass as well.
    phone.write(onPhone(weatherData) / "IsolatedStore/cities.xml", "<changed/>");
    const AppBackupInfoPtr weather = member(weatherName);
    const AppInfoCached::RestoreResult res =
        wait(weather->RestoreData(platform::StorageFolder::fromPath(weatherData), {}));
    EXPECT_TRUE(res.Success) << res.ResultString.toStdString();
    EXPECT_EQ(phone.dir().read(onPhone(weatherData) / "IsolatedStore/cities.xml"), "<cities/>");
    // Weather's data folder holds its own folder and nothing that belonged to Notes.
    EXPECT_EQ(namesIn(data), std::set<std::string>{"IsolatedStore"});
}
