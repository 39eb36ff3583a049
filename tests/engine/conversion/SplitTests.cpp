// Splitting a set into one set per application.
#include "ConversionFixture.h"

#include "library/culture/CultureHelper.h"

#include <QJsonArray>

using namespace Karvello;
using namespace Karvello::ZelvrantConvert;
using namespace testing_support;

namespace {

// The sets' creation date in the fixture's local time, as split folders carry it: the year has two
// digits here, unlike in a backup's name.
const QString dateText = QStringLiteral("19-03-15 00.12.07");

} // namespace

TEST_F(ConversionTest, SplitMakesASetForEachApplicationAndKeepsTwinsApart)
{
    // The twins share their display name only, which is what the folders of a split are named
    // after. Their family names tell afterwards which set went where.
    const SetApp twinNotes{QStringLiteral("Twin"), notesFamily, notesFullName};
    const SetApp twinWeather{QStringLiteral("Twin"), weatherGuid, weatherFullName};
    const SetApp gone{QStringLiteral("Gone"), QStringLiteral("Gone.App_x"), QStringLiteral("Gone.App_1.0.0.0_x")};
    // The application without data stands between the twins, so the second twin also shows that
    // the split goes on after a failure.
    writeMetadata({twinNotes, gone, twinWeather, setCards});
    writeData({{notesFamily + "/LocalState/notes.txt", "my notes"},
               {weatherGuid + "/IsolatedStore/cities.xml", "<cities/>"},
               {setCards.familyName + "/decks/", ""},
               {setCards.familyName + "/decks/birds.deck", "birds"}});
    TempDir split;
    // A set of an earlier split, of the first twin's name.
    split.write(("Twin " + dateText + "/old.txt").toStdString(), "old");

    const auto result = wait(Helper::SplitAppsData(setFolder(), platform::StorageFolder::fromPath(split.qpath()),
                                                   QStringLiteral("Split Error Report.txt"), {}, progress.receiver()));

    EXPECT_TRUE(result.Success);
    EXPECT_EQ(result.ResultString, "OperationFinished");
    EXPECT_EQ(result.Count, 4);
    EXPECT_EQ(result.SuccessedProgress, 3);
    const std::string first = ("Twin " + dateText).toStdString();
    const std::string second = ("Twin " + dateText + " (2)").toStdString();
    const std::string cards = ("Yarrowmere Flashcards " + dateText).toStdString();
    // A folder left by an earlier split is replaced, but one made in this run is not: the first
    // twin takes the old folder's name and the second gets " (2)".
    EXPECT_EQ(namesIn(split.path()), (std::set<std::string>{first, second, cards}));

    const std::pair<std::string, SetApp> made[] = {{first, twinNotes}, {second, twinWeather}, {cards, setCards}};
    for (const auto& [folder, app] : made) {
        SCOPED_TRACE(folder);
        // The exact listing also shows that "old.txt" of the earlier set is gone.
        EXPECT_EQ(namesIn(split.path() / folder), (std::set<std::string>{"data.zip", "metadata.json"}));
        const QJsonObject set = readJson(split.path() / folder / "metadata.json");
        // The display name is added to the original set's name, so both twins are called "Split
        // Test set Twin"; only the folders tell them apart.
        EXPECT_EQ(set["Name"].toString(), "Split Test set " + app.displayName);
        EXPECT_EQ(set["Subtitle"].toString(), app.displayName);
        // The device and the creation date are carried over from the original set; the date is not
        // that of the split.
        EXPECT_EQ(set["DeviceModel"].toString(), "Kestrel 650");
        EXPECT_EQ(set["CreationDate"].toString(), setDate);
        const QJsonArray apps = set["Apps"].toArray();
        ASSERT_EQ(apps.size(), 1);
        EXPECT_EQ(apps[0].toObject()["FamilyName"].toString(), app.familyName);
        EXPECT_EQ(apps[0].toObject()["PackageId"].toString(), app.packageId);
    }
    // The application's folder stays the top of the archive, its empty folders with it.
    EXPECT_EQ(zipEntries(split.path() / first / "data.zip"), QStringList{notesFamily + "/LocalState/notes.txt"});
    EXPECT_EQ(zipEntries(split.path() / second / "data.zip"), QStringList{weatherGuid + "/IsolatedStore/cities.xml"});
    EXPECT_EQ(zipEntries(split.path() / cards / "data.zip"),
              (QStringList{setCards.familyName + "/decks/", setCards.familyName + "/decks/birds.deck"}));

    // The one missing from the archive is reported beside the set.
    EXPECT_EQ(namesIn(sets.path()), (std::set<std::string>{"data.zip", "metadata.json", "Split Error Report.txt"}));
    // The split folder thus holds nothing but sets; a conversion puts its report into the backup
    // folder instead.
    const QStringList blocks = reportBlocks(sets.path() / "Split Error Report.txt");
    ASSERT_EQ(blocks.size(), 1);
    // What a person reads of the error, then its details.
    EXPECT_TRUE(blocks[0].contains(" 'Gone' (Gone.App_x) " +
                                   OrvHelper::CultureHelper::getLocalizedString("Error_NotFound") +
                                   "\n\rplatform::Error (NotFound)"))
        << blocks[0].toStdString();
}

TEST_F(ConversionTest, SplitOfASetWithOneApplicationWritesNothing)
{
    writeMetadata({setNotes});
    // The archive is there and holds the application's data, so the single entry in the metadata
    // is the only reason to refuse.
    writeData({{notesFamily + "/LocalState/notes.txt", "my notes"}});
    TempDir split;
    const auto result = wait(Helper::SplitAppsData(setFolder(), platform::StorageFolder::fromPath(split.qpath()),
                                                   QStringLiteral("Split Error Report.txt"), {}, {}));
    // Refused as a whole, with a result and not an exception, like the early ends of a conversion.
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.ResultString, "ThereIsOneAppInMetadata");
    EXPECT_EQ(result.Msg, "The backup set holds only one app.");
    EXPECT_TRUE(namesIn(split.path()).empty());
}
