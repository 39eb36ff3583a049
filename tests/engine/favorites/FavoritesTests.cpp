// Favourites marked from their own list, the installed check and the store link.
#include "support/AppCacheFixture.h"
#include "support/Wait.h"

#include "engine/favorites/Favorite.h"
#include "engine/favorites/FavoriteRows.h"

using namespace Karvello;

namespace testing_support {

namespace {

FavoritePtr favorite(const QString& familyName, const QString& displayName = "App", const QByteArray& logo = "logo")
{
    auto made = std::make_shared<Favorite>();
    made->setFamilyName(familyName);
    made->setDisplayName(displayName);
    made->setLogo(logo);
    return made;
}

} // namespace

TEST_F(AppCacheTest, ChangeFavoriteMarksAndUnmarksInBothDatabases)
{
    addFavorite("A_x", "Old A");
    addCacheRow("A_x", "A_x_1", "A", false);
    addCacheRow("B_x", "B_x_1", "B", true);

    // Marking one that is there updates its row rather than adding another.
    Favorite::ChangeFavoriteInDB(std::vector{favorite("A_x", "A"), favorite("C_x", "C")}, true);
    EXPECT_EQ(favoriteRows(), QStringList({"A_x A logo", "C_x C logo"}));
    EXPECT_EQ(cacheRows(), QStringList({"A_x A_x_1 1", "B_x B_x_1 1"}));
    EXPECT_EQ(recording.reloads, 1);

    // Unmarking one whose application is not cached touches no cache row; keys compare exactly.
    wait(Favorite::ChangeFavoriteInDBAsync({favorite("C_x"), favorite("b_x")}, false));
    EXPECT_EQ(favoriteRows(), QStringList({"A_x A logo"}));
    EXPECT_EQ(cacheRows(), QStringList({"A_x A_x_1 1", "B_x B_x_1 1"}));
    EXPECT_EQ(recording.reloads, 2);
}

TEST_F(AppCacheTest, InstalledChecksFindTheFamilyOutOfItsBracesAndInAnyCase)
{
    installNotes(phone);
    installWeather(phone);
    const std::vector<FavoritePtr> favorites{favorite("{" + weatherName.toUpper() + "}"),
                                             favorite(notesFamily.toUpper()), favorite("Missing_x"), favorite("")};
    Favorite::RefreshIsInstalled(favorites);
    EXPECT_EQ(favorites[0]->IsInstalled(), true);
    EXPECT_EQ(favorites[1]->IsInstalled(), true);
    EXPECT_EQ(favorites[2]->IsInstalled(), false);
    EXPECT_EQ(favorites[3]->IsInstalled(), std::nullopt);

    // The single check keeps the braces.
    EXPECT_FALSE(favorites[0]->RefreshIsInstalled());
    EXPECT_EQ(favorites[0]->IsInstalled(), false);
    const FavoritePtr notes = favorite(notesFamily);
    EXPECT_TRUE(wait(Favorite::RefreshIsInstalledAsync(notes)));
    EXPECT_EQ(notes->IsInstalled(), true);

    // The stored rows do not change by being checked.
    addFavorite(notesFamily, "Notes");
    Favorite::RefreshIsInstalledInDB();
    EXPECT_EQ(favoriteRows(), QStringList({notesFamily + " Notes logo"}));
}

TEST(FavoriteStoreLink, NamesTheApplicationWithoutChangingTheAddress)
{
    const std::vector<std::pair<QString, QString>> cases{
        {"{6F1C2B3A-9D4E-4F70-8A1B-2C3D4E5F6071}",
         "ms-windows-store://pdp/?PhoneAppId=6f1c2b3a-9d4e-4f70-8a1b-2c3d4e5f6071"},
        {"6F1C2B3A-9D4E-4F70_x", "ms-windows-store://pdp/?PhoneAppId=6f1c2b3a-9d4e-4f70"},
        {"Orvane.Notes_19dac5m78p6ew", "ms-windows-store://pdp/?PFN=orvane.notes_19dac5m78p6ew"},
        // From an imported file: nothing in the name adds to the query or ends it.
        {"a&PFN=b#c d", "ms-windows-store://pdp/?PFN=a%26pfn%3Db%23c%20d"},
    };
    for (const auto& [familyName, link] : cases) {
        Favorite favorite;
        favorite.setFamilyName(familyName);
        EXPECT_EQ(favorite.StoreLink().toString(QUrl::FullyEncoded), link) << familyName.toStdString();
    }
}

} // namespace testing_support
