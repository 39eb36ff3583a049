// Reading collections back: every collection, the members of one application, and walks that meet a
// description they cannot read and must still report every good collection.
#include "CollectionFixture.h"

#include "platform/SafeWriteTemporaries.h"

using namespace Karvello;
using namespace testing_support;

namespace {

// Builds a fixed set of folders and lists them in two ways. What the callback saw is kept apart
// from what the task returned, as the two differ in order, and only the first remains when the
// task ends with an error.
class CollectionListingTest : public CollectionTest {
protected:
    // The names land in seen in the order of reporting, while the returned list has its final
    // order. When the wait throws, seen still holds what was reported before.
    std::vector<AppsBackupCollectionPtr> listAll(bool sortByDate = true)
    {
        seen.clear();
        return wait(AppsBackupCollection::JsonDeserializeAllBackupCollections(
            backupFolder(), {}, true, sortByDate, {},
            [this](const AppsBackupCollectionPtr& collection) { seen << collection->Name(); }));
    }
    std::vector<AppBackupInfoPtr> listMembers(const QString& familyName)
    {
        seen.clear();
        return wait(AppsBackupCollection::JsonDeserialize_GetAppBackupInfoList(
            backupFolder(), familyName, true, true, {},
            [this](const AppBackupInfoPtr& backup) { seen << backup->BackupName(); }));
    }
    // The two element types name themselves through different methods. The choice is made at
    // compile time, so the branch that would not compile for the given list is dropped.
    template <typename List> static QStringList namesOf(const List& list)
    {
        QStringList names;
        for (const auto& item : list) {
            if constexpr (std::is_same_v<typename List::value_type, AppsBackupCollectionPtr>)
                names << item->Name();
            else
                names << item->BackupName();
        }
        return names;
    }
    // Three good collections (one undated), one folder without a description and one temporary of
    // the safe-write routine that holds a good description.
    void layOut()
    {
        // Dated 2018, so it is older than C, which takes the default date of 2020. Folder order
        // and date order therefore differ, and a listing that forgot to sort would show.
        writeCollection("A", collectionJson(QStringLiteral("a"), {notesFamily}, QStringLiteral("2018-01-01T00:00:00Z")),
                        {{notesFolder + "LocalState/notes.txt", "aaaa"}});
        writeCollection("C", collectionJson(QStringLiteral("c"), {weatherName, notesFamily}),
                        {{weatherFolder + "x", "w"}, {notesFolder + "LocalState/notes.txt", "cc"}});
        // The empty date text becomes null in the description, which makes this the undated
        // collection.
        writeCollection("D", collectionJson(QStringLiteral("d"), {notesFamily}, QString()), {{notesFolder + "n", "d"}});
        backups.mkdir("_AppsBackupCollection/E");
        // Its description and archive are good, so only the folder's name can be the reason for
        // passing it over.
        writeCollection(platform::safewrite::temporaryName(QStringLiteral("F")).toStdString(),
                        collectionJson(QStringLiteral("temporary"), {notesFamily}), {{notesFolder + "n", "t"}});
    }

    QStringList seen;
};

} // namespace

TEST_F(CollectionListingTest, ListsEveryDescribedCollectionNewestFirstWithItsSize)
{
    layOut();
    const auto found = listAll();
    // Sorted by date: c from 2020, a from 2018, and d without a date at the end. The callback
    // instead gets them as the folders are walked: A, C, D.
    EXPECT_EQ(namesOf(found), (QStringList{"c", "a", "d"}));
    EXPECT_EQ(seen, (QStringList{"a", "c", "d"}));
    EXPECT_EQ(found[0]->ZipFileSize(), std::filesystem::file_size(collections() / "C" / "AppsData.zip"));
}

TEST_F(CollectionListingTest, ListsTheMembersOfOneApplicationAsCollectionBackups)
{
    layOut();
    // The notes application is a member of all three good collections, so the order is the same as
    // in the listing of collections.
    const auto found = listMembers(notesFamily);
    EXPECT_EQ(namesOf(found), (QStringList{"c", "a", "d"}));
    const AppBackupInfo& fromC = *found[0];
    EXPECT_TRUE(fromC.IsMinAppBackupInfo());
    EXPECT_FALSE(fromC.IsSingleFile());
    EXPECT_EQ(fromC.FamilyName(), notesFamily);
    EXPECT_EQ(fromC.DeviceModel(), QStringLiteral("Lumia"));
    ASSERT_TRUE(fromC.AppBackupDataFolder());
    EXPECT_EQ(fromC.AppBackupDataFolder()->hostPath(), collections() / "C");
    // The member's own entries only, not the other member's.
    EXPECT_EQ(fromC.ZipFileSize(), 4u); // "cc" stored deflated: 2 bytes of data, 4 compressed
    // The weather member is stored under weatherName but asked for by weatherGuid; only C holds
    // it.
    EXPECT_EQ(namesOf(listMembers(weatherGuid)), QStringList{"c"});
}

// One unreadable description hides nothing: the good collections are all reported, then the task
// ends with the error, naming the file.
TEST_F(CollectionListingTest, AnUnreadableDescriptionIsReportedAfterEveryGoodCollection)
{
    layOut();
    // B comes between A and C in the walk, so reporting c and d proves that the walk went on after
    // the failure. B2 is well-formed JSON that fails for the type of Apps, and the error must
    // still name B, the first one met.
    backups.write("_AppsBackupCollection/B/AppsInfo.txt", "{ not json");
    backups.write("_AppsBackupCollection/B2/AppsInfo.txt", R"({"Name": "b2", "Apps": "no list"})");
    const QString bad = backups.qpath("_AppsBackupCollection/B/AppsInfo.txt");

    for (int listing = 0; listing < 2; ++listing) {
        SCOPED_TRACE(listing);
        try {
            // Both kinds of listing walk the same folders and must treat a bad description alike.
            if (listing == 0)
                listAll();
            else
                listMembers(notesFamily);
            ADD_FAILURE() << "the listing ended without the error";
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.kind(), platform::ErrorKind::Corrupt);
            EXPECT_EQ(error.path(), bad);
        }
        // The error takes the place of the returned list, so the callback is the only way the good
        // collections reach the caller.
        EXPECT_EQ(seen, (QStringList{"a", "c", "d"}));
    }
}

TEST_F(CollectionListingTest, AFamilyNameMatchesTheWholeFolderNameOnly)
{
    struct Case {
        QString given;
        QString member;
        bool matches;
    };
    // Letter case is ignored, but a shared ending ("Notes_x" in "StickyNotes_x") or a shared
    // beginning ("Orvane.Notes" in "Orvane.Notes_x") is no match. The weather rows show that there
    // a member may be written differently or longer and still match. Empty braces and empty names
    // match nothing, not even themselves.
    const Case cases[] = {
        {QStringLiteral("Orvane.Notes_x"), QStringLiteral("Orvane.Notes_x"), true},
        {QStringLiteral("ORVANE.NOTES_X"), QStringLiteral("orvane.notes_x"), true},
        {QStringLiteral("Notes_x"), QStringLiteral("StickyNotes_x"), false},
        {QStringLiteral("Orvane.Notes"), QStringLiteral("Orvane.Notes_x"), false},
        {weatherGuid, weatherName, true},
        {weatherName, weatherName.toUpper() + QStringLiteral("_x"), true},
        {QStringLiteral("{}"), QStringLiteral("{}"), false},
        {QString(), QString(), false},
        {QStringLiteral("Orvane.Notes_x"), QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.given + QStringLiteral(" / ") + c.member).toStdString());
        MinAppBackupInfo member;
        member.FamilyName = c.member;
        EXPECT_EQ(AppsBackupCollection::FamilyNameFilter(c.given)(member), c.matches);
    }
}

TEST_F(CollectionListingTest, ACancelledWalkReturnsWhatItFound)
{
    layOut();
    std::stop_source source;
    // The stop is requested from within the first callback. The collection just reported stays in
    // the result, and C and D are not reached, so the answer is "a" alone and no error.
    const auto found = wait(AppsBackupCollection::JsonDeserializeAllBackupCollections(
        backupFolder(), {}, false, true, source.get_token(),
        [&](const AppsBackupCollectionPtr&) { source.request_stop(); }));
    EXPECT_EQ(namesOf(found), QStringList{"a"});
}
