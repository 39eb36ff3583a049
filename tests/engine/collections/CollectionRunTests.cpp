// Backing up several applications into one collection: the layout, the report, cancellation, and runs
// that save nothing, which must leave an older collection of the name as it was.
#include "CollectionFixture.h"

#include "engine/LocalDates.h"

#include <QLocale>

using namespace Karvello;
using namespace testing_support;

namespace {

// The tests run a backup and then look at the disk: the folder, the archive, the description read
// afresh and the report. Older collections are written by hand beforehand, so that a test can tell
// what a run replaced from what it left alone.
class CollectionRunTest : public CollectionTest {
protected:
    // The folder for "Daily: set" and "Daily:: set" as well as "Daily set", since the colons do
    // not appear in the folder's name.
    std::filesystem::path daily() const { return collections() / "Daily set"; }
    // Loads from disk and throws if the description is missing or refused, so a test that uses it
    // also checks that the file can be read.
    AppsBackupCollectionPtr described(const std::filesystem::path& folder) const
    {
        return AppsBackupCollection::Load(
            platform::StorageFile::fromPath(QString::fromStdString((folder / "AppsInfo.txt").string())));
    }
    static QStringList familiesOf(const AppsBackupCollection& collection)
    {
        QStringList families;
        for (const MinAppBackupInfo& member : collection.Apps)
            families << member.FamilyName;
        return families;
    }
    // The report files in a folder.
    static std::vector<std::filesystem::path> reports(const std::filesystem::path& folder)
    {
        std::vector<std::filesystem::path> found;
        for (const std::string& name : namesIn(folder))
            if (name.starts_with("Backup Report - "))
                found.push_back(folder / name);
        return found;
    }
    QStringList reportLines(const std::filesystem::path& file) const
    {
        // The read takes a path relative to the backup root, hence the conversion. Lines end in CR
        // LF, and skipping empty parts drops the one after the last line end.
        return QString::fromUtf8(backups.read(file.lexically_relative(backups.path())))
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    QStringList texts() const
    {
        QStringList all;
        for (const auto& info : progress)
            all << info.Text;
        return all;
    }
    // An older collection "Daily set" with one member and a file of the user's.
    void olderCollection()
    {
        // The content "old notes" and the file mine.txt occur in no new run, so they show whether
        // the old folder survived.
        writeCollection("Daily set", collectionJson(QStringLiteral("Daily set"), {notesFamily}),
                        {{notesFolder + "LocalState/notes.txt", "old notes"}});
        backups.write("_AppsBackupCollection/Daily set/mine.txt", "kept");
    }
    // Every file below the collection folder with its content.
    std::map<std::string, QByteArray> snapshot(const std::filesystem::path& folder) const
    {
        // Keyed by relative path, so two snapshots can be compared as a whole: an added, missing
        // or changed file makes them differ. Empty directories do not show, and the folder must
        // exist, or the iterator throws.
        std::map<std::string, QByteArray> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                files[entry.path().lexically_relative(folder).string()] =
                    backups.read(entry.path().lexically_relative(backups.path()));
        return files;
    }
};

} // namespace

TEST_F(CollectionRunTest, SavesEveryApplicationUnderItsFolderAndDescribesThemInOrder)
{
    // The name has a colon on purpose: the folder drops it, while the description read below must
    // still have it.
    const auto res = run({notesRecord(), weatherRecord()}, QStringLiteral("Daily: set"));
    ASSERT_TRUE(res);
    EXPECT_TRUE(res->Success);
    EXPECT_FALSE(res->Exception());
    EXPECT_EQ(res->SuccessedProgress, 2);
    EXPECT_EQ(res->Count, 2);

    // Nothing but the new collection: no report for a run without events, no temporary left.
    EXPECT_EQ(namesIn(collections()), std::set<std::string>{"Daily set"});
    EXPECT_EQ(namesIn(daily()), (std::set<std::string>{"AppsData.zip", "AppsInfo.txt"}));
    // The entries follow the order in which the applications were given, each below its own top
    // folder.
    EXPECT_EQ(zipEntries(daily() / "AppsData.zip"),
              (QStringList{notesFolder + "LocalState/notes.txt", notesFolder + "Settings/settings.dat",
                           weatherFolder + "IsolatedStore/cities.xml"}));
    EXPECT_EQ(zipEntry(daily() / "AppsData.zip", weatherFolder + "IsolatedStore/cities.xml"), "<cities/>");

    const AppsBackupCollectionPtr collection = described(daily());
    EXPECT_EQ(collection->Name(), QStringLiteral("Daily: set"));
    EXPECT_TRUE(collection->DateTimeUTC());
    EXPECT_EQ(familiesOf(*collection), (QStringList{notesFamily, weatherName}));
    EXPECT_EQ(collection->Apps[0].Logo, notesLogo);
    EXPECT_EQ(collection->Apps[0].FullName, notesFullName);
    ASSERT_TRUE(res->Result);
    // The collection handed back in memory must list the same members as the one read from disk.
    EXPECT_EQ(familiesOf(*res->Result), familiesOf(*collection));

    EXPECT_EQ(texts(), (QStringList{QStringLiteral("(1/2) Backing up data of : \"Orvane Notes\""),
                                    QStringLiteral("(2/2) Backing up data of : \"Tarnwick Weather\""),
                                    QStringLiteral("Saving backup info...")}));
    // The second report comes with one application done out of two. A run may be cancelled up to
    // there, but no longer once the backup info is being saved, as the last report says.
    EXPECT_EQ(progress[1].Progress, 1);
    EXPECT_EQ(progress[1].Count, 2);
    EXPECT_FALSE(progress[1].DoNotAllowCancel);
    EXPECT_TRUE(progress[2].DoNotAllowCancel);
}

TEST_F(CollectionRunTest, AMissingDataFolderCostsOneReportLineAndTheNextKeepsItsNumber)
{
    // The application without data comes first, so the one after it shows whether a miss uses up a
    // number.
    const auto res = run({ghostRecord(), notesRecord()}, QStringLiteral("Daily set"));
    ASSERT_TRUE(res);
    EXPECT_TRUE(res->Success);
    EXPECT_EQ(res->SuccessedProgress, 1);
    EXPECT_EQ(res->Count, 2);
    // The second report is for the notes application and is still numbered 1 of 2, because the
    // number follows the applications saved and not those tried.
    EXPECT_TRUE(texts()[1].startsWith(QStringLiteral("(1/2) ")));
    EXPECT_EQ(familiesOf(*described(daily())), QStringList{notesFamily});

    const auto found = reports(daily());
    ASSERT_EQ(found.size(), 1u);
    const QStringList lines = reportLines(found[0]);
    ASSERT_EQ(lines.size(), 1);
    const QString marker = QStringLiteral(" - Cannot Get dataFolder. app DisplayName: Ghost , PackageFullname: "
                                          "Orvane.Ghost_1.0.0.0_arm__19dac5m78p6ew");
    ASSERT_TRUE(lines[0].endsWith(marker)) << lines[0].toStdString();
    // The line starts with the local time in the locale's general form, which the name carries too.
    const QString stamp = lines[0].chopped(marker.size());
    EXPECT_TRUE(QLocale().toDateTime(stamp, generalDateTimeFormat()).isValid()) << stamp.toStdString();
    EXPECT_TRUE(QString::fromStdString(found[0].filename().string()).startsWith(QStringLiteral("Backup Report - ")));
}

TEST_F(CollectionRunTest, ACancelAfterTheFirstKeepsWhatWasSavedAndNotesIt)
{
    // The stop arrives with the report for the second application, when the first is already
    // saved. The weather data is therefore neither in the archive nor in the description.
    const auto res = run({notesRecord(), weatherRecord()}, QStringLiteral("Daily set"), 1);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->SuccessedProgress, 1);
    EXPECT_EQ(zipEntries(daily() / "AppsData.zip"),
              (QStringList{notesFolder + "LocalState/notes.txt", notesFolder + "Settings/settings.dat"}));
    EXPECT_EQ(familiesOf(*described(daily())), QStringList{notesFamily});
    const auto found = reports(daily());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(reportLines(found[0]).back().endsWith(QStringLiteral(" - Canceled")));
    EXPECT_TRUE(texts().contains(QStringLiteral("Canceling...")));
}

TEST_F(CollectionRunTest, ANewCollectionReplacesAnOlderOneOfTheSameCleanName)
{
    olderCollection();
    // Another name than the older collection's, but the same folder after cleaning. The old folder
    // is replaced as a whole, which is why mine.txt is gone as well.
    const auto res = run({weatherRecord()}, QStringLiteral("Daily:: set"));
    ASSERT_TRUE(res && res->Success);
    EXPECT_EQ(namesIn(collections()), std::set<std::string>{"Daily set"});
    EXPECT_EQ(namesIn(daily()), (std::set<std::string>{"AppsData.zip", "AppsInfo.txt"}));
    EXPECT_EQ(zipEntries(daily() / "AppsData.zip"), QStringList{weatherFolder + "IsolatedStore/cities.xml"});
    EXPECT_EQ(described(daily())->Name(), QStringLiteral("Daily:: set"));
}

// An application that the run misses keeps its backup: an older collection that holds it is not
// replaced, and the run fails; one that does not hold it is.
TEST_F(CollectionRunTest, AnApplicationThatIsMissedKeepsItsBackupInTheOlderCollection)
{
    // The older collection holds the ghost, which the run cannot save. Replacing it for the sake
    // of the notes would lose the ghost's only backup here.
    writeCollection("Daily set", collectionJson(QStringLiteral("Daily set"), {notesFamily, ghostFamily}),
                    {{notesFolder + "LocalState/notes.txt", "old notes"}});
    const auto before = snapshot(daily());
    const auto kept = run({notesRecord(), ghostRecord()}, QStringLiteral("Daily set"));
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->Success);
    EXPECT_EQ(familiesOf(*described(daily())), (QStringList{notesFamily, ghostFamily}));
    // Goes through the files that were there before, so a file the run adds does not fail the
    // test. A file that is gone makes the lookup throw.
    for (const auto& [name, content] : before)
        EXPECT_EQ(snapshot(daily()).at(name), content) << name;

    // This older description lists the notes alone. The ghost is still missed, but nothing of it
    // could be lost, so the same run now replaces the collection and succeeds.
    writeCollection("Daily set", collectionJson(QStringLiteral("Daily set"), {notesFamily}),
                    {{notesFolder + "LocalState/notes.txt", "old notes"}});
    const auto replaced = run({notesRecord(), ghostRecord()}, QStringLiteral("Daily set"));
    ASSERT_TRUE(replaced && replaced->Success);
    EXPECT_EQ(familiesOf(*described(daily())), QStringList{notesFamily});
    EXPECT_EQ(zipEntries(daily() / "AppsData.zip"),
              (QStringList{notesFolder + "LocalState/notes.txt", notesFolder + "Settings/settings.dat"}));
}

TEST_F(CollectionRunTest, AnEmptyDataFolderIsAMemberEvenWithoutEmptyFolders)
{
    // The folder is removed with its content and made again empty. Without the second step the
    // application would count as one without a data folder, like the ghost.
    std::filesystem::remove_all(phone.dir().path() / onPhone(notesData));
    std::filesystem::create_directories(phone.dir().path() / onPhone(notesData));
    const auto res = run({notesRecord()}, QStringLiteral("Daily set"), std::nullopt, false);
    ASSERT_TRUE(res);
    EXPECT_TRUE(res->Success);
    // The folder's own entry, ending in a slash, is the only one. It is written although the run
    // was told to leave empty folders out; otherwise the member would have nothing in the archive.
    EXPECT_EQ(zipEntries(daily() / "AppsData.zip"), QStringList{notesFolder});
    EXPECT_EQ(familiesOf(*described(daily())), QStringList{notesFamily});
}

// A run that saves nothing makes no collection: an older one stands, getting only the run's report
// when it had events; without one, the report alone has a folder, which the listings pass over.
TEST_F(CollectionRunTest, ARunThatSavesNothingLeavesAnOlderCollectionAsItWas)
{
    // Says whether a collection of the name exists before, whether the run is stopped at its first
    // application, and whether a report file must be there afterwards.
    struct Case {
        const char* name;
        bool older;
        bool cancelFirst;
        bool reportExpected;
    };
    // A stop at the very first application writes no report, unlike the stop at the second one
    // tested above, while applications without data are each worth a line.
    const Case cases[] = {
        {"all without data, older", true, false, true},
        {"cancelled at the first, older", true, true, false},
        {"all without data, none older", false, false, true},
        {"cancelled at the first, none older", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts without a collections folder, so nothing carries over from the case
        // before.
        std::filesystem::remove_all(collections());
        if (c.older)
            olderCollection();
        // Without an older collection there is no folder to walk, and the empty map stands for
        // having had no files.
        const auto before = c.older ? snapshot(daily()) : std::map<std::string, QByteArray>{};

        // Two applications without data: a collection takes each application once.
        auto otherGhost = std::make_shared<AppInfoCached>(*ghostRecord());
        // With the same family name the two would be taken as one, and the expected Count of 2
        // would be 1.
        otherGhost->setFamilyName(QStringLiteral("Orvane.Shade_19dac5m78p6ew"));
        const auto apps =
            c.cancelFirst ? std::vector{notesRecord(), ghostRecord()} : std::vector{ghostRecord(), otherGhost};
        const auto res = run(apps, QStringLiteral("Daily set"), c.cancelFirst ? std::optional(0) : std::nullopt);
        ASSERT_TRUE(res);
        EXPECT_FALSE(res->Success);
        EXPECT_FALSE(res->Result);
        EXPECT_EQ(res->SuccessedProgress, 0);
        EXPECT_EQ(res->Count, 2);

        // Nothing saved and nothing to report must leave no folder behind either, so there is
        // nothing further to compare.
        if (!c.older && !c.reportExpected) {
            EXPECT_EQ(namesIn(collections()), std::set<std::string>{});
            continue;
        }
        EXPECT_EQ(namesIn(collections()), std::set<std::string>{"Daily set"});
        auto after = snapshot(daily());
        const auto found = reports(daily());
        ASSERT_EQ(found.size(), c.reportExpected ? 1u : 0u);
        if (c.reportExpected) {
            // One line for each of the two applications without data.
            EXPECT_EQ(reportLines(found[0]).size(), 2);
            // Takes the report out, so the rest must equal the state before exactly. Where no
            // older collection existed, this proves that the folder held the report alone.
            after.erase(found[0].filename().string());
        }
        EXPECT_EQ(after, before);
        const auto listed =
            wait(AppsBackupCollection::JsonDeserializeAllBackupCollections(backupFolder(), {}, false, false, {}, {}));
        // A folder with just a report has no description, so the listing finds nothing there and
        // raises no error.
        EXPECT_EQ(listed.size(), c.older ? 1u : 0u);
    }
}

TEST_F(CollectionRunTest, NoResultWithoutApplicationsOrWhereAFileHoldsTheCollectionsFolder)
{
    EXPECT_FALSE(run({}, QStringLiteral("Daily set")));
    EXPECT_FALSE(std::filesystem::exists(collections()));

    // A plain file now has the name that the run needs for its folder. The run gives no result,
    // keeps the file's content and stops before the first progress report.
    backups.write("_AppsBackupCollection", "a file of the user's");
    EXPECT_FALSE(run({notesRecord()}, QStringLiteral("Daily set")));
    EXPECT_EQ(backups.read("_AppsBackupCollection"), "a file of the user's");
    EXPECT_TRUE(progress.empty());
}

// Favourites may name one application in two letter cases: it goes into the collection once, counted
// once, and a description that lists a member twice is refused, as it would restore one folder twice.
TEST_F(CollectionRunTest, AnApplicationGoesInOnce)
{
    auto twin = std::make_shared<AppInfoCached>(*notesRecord());
    twin->setFamilyName(notesFamily.toUpper());
    // Makes sure that the upper-case name really differs; otherwise the test would only show that
    // identical names are merged.
    ASSERT_NE(twin->FamilyName(), notesFamily);
    const auto res = run({notesRecord(), twin, weatherRecord()}, QStringLiteral("Daily set"));
    ASSERT_TRUE(res);
    EXPECT_TRUE(res->Success);
    EXPECT_EQ(res->SuccessedProgress, 2);
    // Three records were given, but the total leaves out the twin, so progress can reach it.
    EXPECT_EQ(res->Count, 2);
    EXPECT_EQ(zipEntries(daily() / "AppsData.zip"),
              (QStringList{notesFolder + "LocalState/notes.txt", notesFolder + "Settings/settings.dat",
                           weatherFolder + "IsolatedStore/cities.xml"}));
    EXPECT_EQ(familiesOf(*described(daily())), (QStringList{notesFamily, weatherName}));

    // The third member repeats the first in lower case, so the check for duplicates when reading
    // has to ignore case too.
    backups.write("_AppsBackupCollection/Daily set/AppsInfo.txt",
                  collectionJson(QStringLiteral("Daily set"), {notesFamily, weatherName, notesFamily.toLower()}));
    try {
        described(daily());
        ADD_FAILURE() << "a description listing a member twice was read";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.kind(), platform::ErrorKind::Corrupt);
        // The message has to name the repeated member as it is spelled the second time.
        EXPECT_TRUE(error.message().contains(notesFamily.toLower())) << error.message().toStdString();
    }
}
