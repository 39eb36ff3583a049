// Sets that cannot be read or converted as they stand: the user is told why, nothing is written
// but the error report of a run, and the page stays usable.
#include "ConvertPageFixture.h"

using namespace testing_support;
using namespace testing_support::ui;

namespace {

// The messages are compared with this as a prefix, as the reason and the path of the file follow
// it.
const QString cannotRead = QStringLiteral("The metadata.json of this folder cannot be read as a Zelvrant backup set.");

// Both arguments are pasted into the JSON as they are. A date therefore brings its own quotes, and
// passing null without quotes gives a JSON null.
QByteArray setWith(const QByteArray& apps, const QByteArray& creationDate = "\"2020-06-01T08:00:00Z\"")
{
    return R"({"Name": null, "Subtitle": null, "DeviceModel": null, "DeviceName": null, "CreationDate": )" +
           creationDate + R"(, "Apps": )" + apps + "}";
}

} // namespace

// The cases share one page that is opened once, so each also shows that the failure before it left
// the page able to take another folder.
TEST_F(ConvertPageTest, AnUnreadableSetIsToldAndChangesNothing)
{
    struct Case {
        const char* name;
        QByteArray metadata; // empty: the folder has none
        // True when a dialog must explain the failure. A folder without metadata.json is merely
        // shown as having no backups.
        bool told;
    };
    const Case cases[] = {
        {"not JSON", R"({"Name": "half)", true},
        {"not an object", "[1, 2]", true},
        {"Apps not a list", setWith(R"({"PackageId": "a"})"), true},
        {"a null app", setWith("[null]"), true},
        {"an app that is a number", setWith("[3]"), true},
        {"no metadata.json", {}, false},
    };
    openPage();
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a numbered folder of its own, so no file of an earlier case can be read
        // in its place.
        const std::filesystem::path folder = sets.path() / std::to_string(index++);
        // Here the folder stays wholly empty: data.zip is left out as well, because writeSet would
        // create both files.
        if (c.metadata.isEmpty())
            std::filesystem::create_directories(folder);
        else
            writeSet(folder, c.metadata, {{"Alpha.App_aaaaaaaaaaaaa/a.txt", "alpha"}});
        // Taken before the folder is picked, so the comparison below finds a file that reading
        // added, removed or altered.
        const QMap<QString, QByteArray> before = fileTree(folder);
        pickSet(folder);
        if (c.told) {
            // The dialog must be answered before the wait below, since idle() is false while a
            // dialog is open.
            const QString message = answerDialog();
            EXPECT_TRUE(message.startsWith(cannotRead)) << message.toStdString();
            // Under it, the reason and the file.
            EXPECT_TRUE(message.contains(QString::fromStdString((folder / "metadata.json").string())))
                << message.toStdString();
        }
        ASSERT_TRUE(waitFor([&] { return idle(); }));
        // In the case that is not told, this is the check that no dialog came up.
        EXPECT_FALSE(findItem(window, QStringLiteral("dialogCard")));
        EXPECT_TRUE(findItem(window, QStringLiteral("tbNoBackups")));
        EXPECT_TRUE(rows().isEmpty());
        EXPECT_EQ(viewModel()->Count(), 0);
        EXPECT_FALSE(findItem(window, QStringLiteral("bConvert")));
        EXPECT_EQ(fileTree(folder), before);
        EXPECT_EQ(madeIn(backups()), QStringList());
    }
    // A good set reads as ever afterwards.
    pickSet(sampleSet());
    EXPECT_EQ(rows().size(), 5);
    EXPECT_FALSE(findItem(window, QStringLiteral("tbNoBackups")));
}

TEST_F(ConvertPageTest, EmptyFieldsAreListedButMakeNoBackup)
{
    // Both sets are tried on the same page and into the same backup folder, so the last check also
    // covers what the first attempt left behind.
    openPage();
    // Without a creation date the backups cannot be named: the user is told, nothing is made.
    const std::filesystem::path undated = sets.path() / "undated";
    writeSet(undated,
             setWith(R"([{"PackageId": "Alpha.App_1.0.0.0_arm__aaaaaaaaaaaaa", "DisplayName": "Alpha",
                                   "FamilyName": "Alpha.App_aaaaaaaaaaaaa"}])",
                     "null"),
             {{"Alpha.App_aaaaaaaaaaaaa/a.txt", "alpha"}});
    pickSet(undated);
    EXPECT_EQ(rows(), QStringList{"Alpha"});
    // Name and Subtitle are null in the description and must appear as empty text after their
    // labels.
    EXPECT_TRUE(text("tbConvertInfo").startsWith("Name : \n\rSubtitle : \n\r")) << text("tbConvertInfo").toStdString();
    clickRow("Alpha");
    clickCommand("bConvert");
    EXPECT_TRUE(answerDialog().startsWith("This backup set does not say when it was made"));
    ASSERT_TRUE(waitFor([&] { return idle(); }));
    // The run is refused before it starts, so not even an error report is written.
    EXPECT_EQ(madeIn(backups()), QStringList());

    // An application without names fails alone, into the run's error report.
    const std::filesystem::path nameless = sets.path() / "nameless";
    writeSet(nameless, setWith(R"([{"PackageId": null, "DisplayName": null, "FamilyName": null}])"),
             {{"Alpha.App_aaaaaaaaaaaaa/a.txt", "alpha"}});
    pickSet(nameless);
    // The null name is listed as one row with an empty text. The run needs that row, so the test
    // stops here if it is not there.
    ASSERT_EQ(rows(), QStringList{""});
    clickCommand("bSelectAllItems");
    clickCommand("bConvert");
    EXPECT_EQ(waitForToast(), "No app could be converted.");
    ASSERT_TRUE(waitFor([&] { return idle(); }));
    // The failure belongs to one application and not to the set, so the run reaches its end and
    // leaves its report, but no backup.
    EXPECT_EQ(madeIn(backups()), QStringList{"Convert Error Report.txt"});
}

TEST_F(ConvertPageTest, ASetFolderThatVanishedIsToldAndThePageGoesOn)
{
    openPage();
    const std::filesystem::path folder = sets.path() / "copy";
    // A copy is used because the folder is deleted below, while the sample set is needed again at
    // the end.
    std::filesystem::copy(sampleSet(), folder, std::filesystem::copy_options::recursive);
    pickSet(folder);
    clickRow("Orvane Notes");
    // Removed after the set was read and a row selected. The page still lists the applications,
    // and the loss first shows when the conversion looks for data.zip.
    std::filesystem::remove_all(folder);

    clickCommand("bConvert");
    EXPECT_EQ(waitForToast(), "Cannot find the file 'data.zip'.");
    ASSERT_TRUE(waitFor([&] { return idle(); }));
    // Unlike an application that fails alone, a missing data.zip ends the run without an error
    // report.
    EXPECT_EQ(madeIn(backups()), QStringList());

    clickCommand("bRefresh");
    // The empty list is awaited together with idle(), which may still be true from before the
    // refresh and would prove nothing alone.
    ASSERT_TRUE(waitFor([&] { return idle() && findItem(window, QStringLiteral("tbNoBackups")); }));
    EXPECT_TRUE(rows().isEmpty());
    pickSet(sampleSet());
    EXPECT_EQ(rows().size(), 5);
}
