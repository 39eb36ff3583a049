// Converting a set into backups of the folder layout: what each backup holds, the names and dates it
// carries, the counts and texts of the run, and the early ends that write nothing.
#include "ConversionFixture.h"

#include "library/culture/CultureHelper.h"

#include <QRegularExpression>

using namespace Karvello;
using namespace Karvello::ZelvrantConvert;
using namespace testing_support;

namespace {

// All that a finished backup folder holds. Tests compare it with the complete listing, so a
// leftover working file fails them too.
std::set<std::string> backupFiles()
{
    return {"AppData.zip", "AppInfo.txt"};
}

} // namespace

TEST_F(ConversionTest, SetConvertsEachApplicationThatItsArchiveHolds)
{
    // The application missing from the archive stands in the middle: the weather backup after it
    // shows that the run goes on past a failure.
    writeMetadata({setNotes, setCards, setWeather});
    writeData({{notesFamily + "/LocalState/notes.txt", "my notes"},
               {notesFamily + "/LocalState/Empty/", ""},
               // Beside the missing application's folder, not in it.
               {setCards.familyName + ".old/decks/birds.deck", "birds"},
               {weatherGuid + "/IsolatedStore/cities.xml", "<cities/>"}});

    const Helper::ConvertResult result = convertWholeSet();

    EXPECT_TRUE(result.Success);
    EXPECT_EQ(result.ResultString, "OperationFinished");
    // Count takes in every listed application, the failed one too; SuccessedProgress and Result
    // hold only the two converted.
    EXPECT_EQ(result.Count, 3);
    EXPECT_EQ(result.SuccessedProgress, 2);
    ASSERT_EQ(result.Result.size(), 2u);
    EXPECT_EQ(namesIn(backups.path()), (std::set<std::string>{notesFamily.toStdString(), weatherGuid.toStdString(),
                                                              "Convert Error Report.txt"}));

    const std::filesystem::path notes = backupOf(notesFamily, setNotes.displayName);
    EXPECT_EQ(namesIn(notes), backupFiles());
    // The application's files at the archive's root, its empty folder dropped.
    EXPECT_EQ(zipEntries(notes / "AppData.zip"), QStringList{"LocalState/notes.txt"});
    EXPECT_EQ(zipEntry(notes / "AppData.zip", "LocalState/notes.txt"), "my notes");
    const QJsonObject notesInfo = readJson(notes / "AppInfo.txt");
    // The name carries local time: 18:42:07 UTC plus 5:30 is 00:12:07 on the next day.
    EXPECT_EQ(notesInfo["BackupName"].toString(), "Orvane Notes - " + setDateName);
    // All seven digits of the fraction survive when the date comes from the metadata. A QDateTime
    // holds milliseconds only, as the cancel test below shows.
    EXPECT_EQ(notesInfo["DateTimeUTC"].toString(), setDate);
    EXPECT_EQ(notesInfo["FamilyName"].toString(), notesFamily);
    EXPECT_EQ(notesInfo["FullName"].toString(), notesFullName);
    // Compared as a JSON value, not through toBool(), which would give false for a missing key as
    // well.
    EXPECT_EQ(notesInfo["IsLegacyApp"], false);
    // The key must be there with the value null; a missing key reads as undefined, for which
    // isNull() is false.
    EXPECT_TRUE(notesInfo["DeviceName"].isNull());
    EXPECT_EQ(result.Result[0]->AppBackupDataFolder()->path().toStdString(), notes.string());

    // Found by its name without the braces: the installed package's family name and legacy flag.
    const std::filesystem::path weather = backupOf(weatherGuid, setWeather.displayName);
    EXPECT_EQ(zipEntries(weather / "AppData.zip"), QStringList{"IsolatedStore/cities.xml"});
    const QJsonObject weatherInfo = readJson(weather / "AppInfo.txt");
    // The set lists the braced product id as the family name, and the backup's folder keeps it,
    // but the description takes the name of the installed package.
    EXPECT_EQ(weatherInfo["FamilyName"].toString(), weatherName);
    EXPECT_EQ(weatherInfo["FullName"].toString(), weatherFullName);
    EXPECT_EQ(weatherInfo["IsLegacyApp"], true);
    EXPECT_EQ(weatherInfo["DateTimeUTC"].toString(), setDate);

    const QStringList blocks = reportBlocks(backups.path() / "Convert Error Report.txt");
    ASSERT_EQ(blocks.size(), 1);
    // The block must start with a visible character and name the application on that same line,
    // followed by the localized message. The message is escaped, since its text may hold
    // characters with a meaning in a pattern. The path in the details ends with the folder's
    // slash, the prefix that was looked for.
    EXPECT_TRUE(blocks[0].contains(
        // What a person reads of the error, then its details.
        QRegularExpression(
            QStringLiteral("^\\S.* 'Yarrowmere Flashcards' \\(Yarrowmere.Flashcards_xzjexjpdnr544\\) ") +
            QRegularExpression::escape(OrvHelper::CultureHelper::getLocalizedString("Error_NotFound")) +
            QStringLiteral("\n\rplatform::Error \\(NotFound\\): .*Yarrowmere.Flashcards_xzjexjpdnr544/"))))
        << blocks[0].toStdString();

    // The failed application is announced like the others, in the set's order, and its failure
    // sends no text of its own.
    EXPECT_EQ(progress.texts(),
              (QStringList{"Opening 'metadata.json'…", "Opening 'data.zip'…", "Orvane Notes", "Yarrowmere Flashcards",
                           "Tarnwick Weather", "The operation has finished."}));
    const auto reports = progress.reports();
    // Index 4 is the start of Tarnwick Weather: it is the third application, so Progress is 3,
    // while only the notes are converted, so SuccessedProgress is 1. The closing report keeps
    // Progress at 3 and counts 2.
    EXPECT_EQ(reports[4].Progress, 3);
    EXPECT_EQ(reports[4].SuccessedProgress, 1);
    EXPECT_EQ(reports.back().Progress, 3);
    EXPECT_EQ(reports.back().SuccessedProgress, 2);
    EXPECT_EQ(reports.back().Count, 3);
}

TEST_F(ConversionTest, CancelDuringTheSecondCopyLeavesTheFirstBackupAndNothingOfTheSecond)
{
    writeMetadata({setWeather, setNotes, setCards});
    writeData({{weatherGuid + "/IsolatedStore/cities.xml", "<cities/>"},
               {notesFamily + "/LocalState/notes.txt", "my notes"},
               {setCards.familyName + "/decks/birds.deck", "birds"}});
    const std::filesystem::path olderNotes = backupOf(notesFamily, setNotes.displayName);

    // The first round shows that the canceled copy leaves nothing behind, the second that it does
    // not touch a backup already standing under the same name.
    for (const bool olderBackup : {false, true}) {
        SCOPED_TRACE(olderBackup ? "over an older backup" : "alone");
        std::filesystem::remove_all(backups.path());
        std::filesystem::create_directories(backups.path());
        if (olderBackup) {
            // The contents need not be a real archive or description; they only have to be
            // recognized unchanged after the run.
            backups.write(olderNotes / "AppData.zip", "older archive");
            backups.write(olderNotes / "AppInfo.txt", "older description");
        }
        // Each round has its own log and stop source: a stop source that was triggered once stays
        // so, and texts of the first round would mix with those of the second.
        ProgressLog log;
        std::stop_source stop;
        const Helper::Progress receiver = log.receiver();
        // Set as the second application starts: its copy runs with the token set.
        const Helper::Progress cancelling = [&](const OrvHelper::Progresses::ProgressInfo& info) {
            receiver(info);
            // Stopping from inside the report ties the cancel to a fixed point of the run, where a
            // timer would make the result depend on the machine's speed.
            if (info.Text == setNotes.displayName)
                stop.request_stop();
        };
        std::vector<DataBackupInfo> apps;
        // DataBackupInfo takes the package id first, then the display name and family name, while
        // SetApp starts with the display name. All are strings, so a wrong order would still
        // compile.
        for (const SetApp& app : {setWeather, setNotes, setCards})
            apps.push_back({app.packageId, app.displayName, app.familyName});
        const QDateTime local = QDateTime::fromString(setDate, Qt::ISODateWithMs).toLocalTime();

        const Helper::ConvertResult result = wait(Helper::ConvertToKarvelloBackupInfo(
            apps, setFolder(), backupFolder(), local, QStringLiteral("Convert Error Report.txt"), stop.get_token(),
            cancelling));

        // A cancel after the start ends the run with a normal result that keeps what was finished:
        // 1 of 3. A token set before the start throws instead, as the last test of this file
        // shows.
        EXPECT_TRUE(result.Success);
        EXPECT_EQ(result.ResultString, "OperationFinished");
        EXPECT_EQ(result.SuccessedProgress, 1);
        EXPECT_EQ(result.Count, 3);
        EXPECT_EQ(log.texts().back(), "The operation was canceled.");
        const std::filesystem::path weather = backupOf(weatherGuid, setWeather.displayName);
        EXPECT_EQ(namesIn(weather), backupFiles());
        EXPECT_EQ(zipEntries(weather / "AppData.zip"), QStringList{"IsolatedStore/cities.xml"});
        // The date handed in, to the millisecond it holds, in universal time.
        EXPECT_EQ(readJson(weather / "AppInfo.txt")["DateTimeUTC"].toString(), "2019-03-14T18:42:07.561Z");
        if (olderBackup) {
            EXPECT_EQ(namesIn(olderNotes.parent_path()), std::set<std::string>{olderNotes.filename().string()});
            EXPECT_EQ(backups.read(olderNotes / "AppData.zip"), "older archive");
            EXPECT_EQ(backups.read(olderNotes / "AppInfo.txt"), "older description");
        } else {
            // Neither a folder of the second or third application nor an error report: a cancel
            // does not count as a failure to report.
            EXPECT_EQ(namesIn(backups.path()), std::set<std::string>{weatherGuid.toStdString()});
        }
    }
}

TEST_F(ConversionTest, ConvertingAgainReplacesTheBackupWithTheNewOne)
{
    writeMetadata({setNotes});
    // The second archive lacks "old.txt", so merging the new files into the old backup would show
    // in the entries below.
    writeData({{notesFamily + "/LocalState/notes.txt", "first notes"}, {notesFamily + "/LocalState/old.txt", "old"}});
    ASSERT_EQ(convertWholeSet().SuccessedProgress, 1);
    // The metadata stays, and with it the date in the backup's name; both runs therefore write to
    // the same folder.
    writeData({{notesFamily + "/LocalState/notes.txt", "second notes"}});
    ASSERT_EQ(convertWholeSet().SuccessedProgress, 1);

    const std::filesystem::path notes = backupOf(notesFamily, setNotes.displayName);
    // No numbered second backup and no remains of the replaced one.
    EXPECT_EQ(namesIn(notes.parent_path()), std::set<std::string>{notes.filename().string()});
    EXPECT_EQ(namesIn(notes), backupFiles());
    EXPECT_EQ(zipEntries(notes / "AppData.zip"), QStringList{"LocalState/notes.txt"});
    EXPECT_EQ(zipEntry(notes / "AppData.zip", "LocalState/notes.txt"), "second notes");
}

TEST_F(ConversionTest, SetsThatCannotBeConvertedEndEarlyWritingNothing)
{
    using Apps = std::vector<DataBackupInfo>;
    const Apps one{{notesFullName, setNotes.displayName, notesFamily}};
    const QDateTime date = QDateTime::currentDateTime();
    const QString report = QStringLiteral("Convert Error Report.txt");
    // arrange fills a set folder that was just emptied, run calls one of the two overloads, and
    // the last two fields are what the result must say.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::function<Helper::ConvertResult()> run;
        const char* resultString;
        const char* msg;
    };
    const auto whole = [&] { return convertWholeSet(); };
    const auto chosen = [&](Apps apps) {
        // The inner function runs after chosen has returned, so it needs its own copy of apps; a
        // captured reference would dangle.
        return [=, this] {
            return wait(Helper::ConvertToKarvelloBackupInfo(apps, setFolder(), backupFolder(), date, report, {}, {}));
        };
    };
    // The first three cases each lack one thing only, so the result can have no other cause. The
    // overload for chosen applications never gets a "metadata.json" here: it takes its list from
    // the caller and answers about the list or the archive.
    const Case cases[] = {
        {"no metadata", [&] { writeData({{notesFamily + "/a", "a"}}); }, whole, "CannotFindMetadataFile",
         "Cannot find the file 'metadata.json'."},
        {"no applications",
         [&] {
             writeMetadata({});
             writeData({{notesFamily + "/a", "a"}});
         },
         whole, "ThereIsNotAnyAppsInMetadata", "The backup set lists no apps."},
        {"no archive", [&] { writeMetadata({setNotes}); }, whole, "CannotFindDataZipFile",
         "Cannot find the file 'data.zip'."},
        {"none chosen", [&] { writeData({{notesFamily + "/a", "a"}}); }, chosen({}), "AppsCountIsZero", ""},
        {"chosen without archive", [] {}, chosen(one), "CannotFindDataZipFile", "Cannot find the file 'data.zip'."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(sets.path());
        std::filesystem::create_directories(sets.path());
        c.arrange();
        const Helper::ConvertResult result = c.run();
        EXPECT_FALSE(result.Success);
        EXPECT_EQ(result.ResultString, c.resultString);
        EXPECT_EQ(result.Msg, c.msg);
        EXPECT_TRUE(result.Result.empty());
        // The backup folder is not emptied between the cases, so a file written by one would fail
        // the later ones too.
        EXPECT_TRUE(namesIn(backups.path()).empty());
    }

    // A token set before the start cancels the task itself.
    writeMetadata({setNotes});
    writeData({{notesFamily + "/a", "a"}});
    std::stop_source stop;
    stop.request_stop();
    // No result comes back here, unlike in the cases above: wait passes on the exception of the
    // canceled task.
    EXPECT_THROW(convertWholeSet(stop.get_token()), platform::OperationCanceledError);
    EXPECT_TRUE(namesIn(backups.path()).empty());
}
