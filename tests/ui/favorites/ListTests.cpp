// The list of favourites: the mark of those not installed, the view of those alone, the filter over
// it, and what Back does to each.
#include "FavoritesFixture.h"

#include "ui/kit/NavigationService.h"

#include "engine/favorites/Favorite.h"

#include <QBuffer>
#include <QImage>

namespace testing_support::ui {

namespace {
QObject* selectionOf(QQuickItem* page)
{
    QQuickItem* list = findItem(page, QStringLiteral("favoritesList"));
    // Null when the page has no such list. The selection is handled as a plain QObject, and its
    // count is read by property name.
    return list ? qvariant_cast<QObject*>(list->property("selection")) : nullptr;
}

// The names the filtered list holds, in order.
QStringList filteredNames(FavoritesPageViewModel* vm)
{
    QStringList names;
    // The names come from the model and not from the rows on screen, so they do not depend on what
    // is scrolled into view.
    Karvello::Ui::GroupedListModel* model = vm->filteredModel();
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row).data(FavoritesPageViewModel::DisplayNameRole).toString();
    return names;
}

} // namespace

TEST_F(FavoritesTest, ListsEveryFavouriteMarksThoseNotInstalledAndShowsThoseAlone)
{
    openFavorites();
    // The digit of "7 Seas" puts it under "#", ahead of the letters.
    EXPECT_EQ(shownRows(), QStringList({"[#]", "7 Seas (not installed)", "[G]", "Gone (not installed)", "[N]",
                                        "Notes Pro", "[T]", "Tarnwick Weather"}));
    EXPECT_EQ(textOf("tbCount"), "4 favourites");
    // The mark and the way to the store only where the application is missing; no star on any row.
    QQuickItem* gone = row("Gone");
    // row() answers null when nothing matches, and the lines below dereference it.
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->property("subtitle").toString(), "Not installed");
    EXPECT_TRUE(findItem(gone, "rowStore"));
    EXPECT_FALSE(findItem(gone, "rowStar"));
    ASSERT_TRUE(row("Notes Pro"));
    EXPECT_EQ(row("Notes Pro")->property("subtitle").toString(), "");
    EXPECT_FALSE(findItem(row("Notes Pro"), "rowStore"));

    clickCommand("bNotInstalledOnly");
    ASSERT_TRUE(waitFor([&] { return idle() && favorites()->ShowNotInstalledOnly(); }));
    // The groups N and T go with their last row; no empty heading stays.
    EXPECT_EQ(shownRows(), QStringList({"[#]", "7 Seas (not installed)", "[G]", "Gone (not installed)"}));
    EXPECT_EQ(favorites()->AppsCount(), 2);
    EXPECT_EQ(textOf("tbCount"), "2 favourites not installed");

    // Counts and the empty note follow the list shown, not the database.
    unfavorite({"Orvane.Gone_19dac5m78p6ew", "Orvane.Seas_19dac5m78p6ew"});
    // The database was changed behind the page, which learns of it by the refresh. Two favourites
    // are still stored, but both are installed, so this view counts 0.
    clickCommand("bRefresh");
    ASSERT_TRUE(waitFor([&] { return idle() && favorites()->AppsCount() == 0; }));
    EXPECT_TRUE(favorites()->ShowNoFavorites());
    EXPECT_EQ(textOf("tbNoFavorites"), "Every favourite app is installed.");

    clickCommand("bNotInstalledOnly");
    ASSERT_TRUE(waitFor([&] { return idle() && !favorites()->ShowNotInstalledOnly(); }));
    EXPECT_EQ(shownRows(), QStringList({"[N]", "Notes Pro", "[T]", "Tarnwick Weather"}));
    EXPECT_FALSE(favorites()->ShowNoFavorites());
    EXPECT_EQ(textOf("tbNoFavorites"), "<none>");
}

TEST_F(FavoritesTest, TheFilterFollowsTheViewAndBackUndoesOneThingAtATime)
{
    openFavorites();
    clickCommand("bSelect");
    // With nothing selected, or only favourites that are not installed, there is nothing to back up:
    // the command is shown greyed.
    QQuickItem* bar = findItem(window, "commandBar");
    ASSERT_TRUE(bar);
    EXPECT_EQ(findItem(bar, "bBackupSelected"), nullptr);
    // In multi-selection a click selects the row and opens nothing; the page type checked below
    // confirms that.
    click(row("Gone"));
    EXPECT_EQ(selectionOf(page())->property("selectedCount").toInt(), 1);
    EXPECT_EQ(findItem(bar, "bBackupSelected"), nullptr);
    click(row("Notes Pro"));
    EXPECT_NE(findItem(bar, "bBackupSelected"), nullptr);
    EXPECT_EQ(kit::NavigationService::instance()->CurrentPageType(), "FavoritesPage");

    // Typing leaves multi-selection, and the selection with it.
    click(window, "autoSuggestBox");
    typeText(window, "o");
    // The select-all command exists during multi-selection only, so the test takes it as the sign
    // of that mode.
    EXPECT_FALSE(findItem(window, "bSelectAll"));
    EXPECT_EQ(selectionOf(page())->property("selectedCount").toInt(), 0);
    ASSERT_TRUE(favorites()->IsAppsFiltered());
    // The letter may stand anywhere in the name: "Gone" and "Notes Pro" have an "o", "7 Seas" and
    // "Tarnwick Weather" have none.
    EXPECT_EQ(favorites()->AppsFilterCount(), 2);
    EXPECT_EQ(filteredNames(favorites()), QStringList({"Gone", "Notes Pro"}));
    EXPECT_TRUE(row("Notes Pro", "lvFilteredApps"));
    EXPECT_FALSE(findItem(row("Notes Pro", "lvFilteredApps"), "rowCheckBox"));
    clickCommand("bSelect");
    EXPECT_TRUE(findItem(row("Notes Pro", "lvFilteredApps"), "rowCheckBox"));

    // The view of those not installed filters its own list again.
    clickCommand("bNotInstalledOnly");
    // The text "o" survives the change of view and is applied to "7 Seas" and "Gone", which leaves
    // one match.
    ASSERT_TRUE(waitFor([&] { return idle() && favorites()->ShowNotInstalledOnly(); }));
    EXPECT_EQ(favorites()->AppsFilterCount(), 1);
    EXPECT_EQ(filteredNames(favorites()), QStringList({"Gone"}));
    click(window, "autoSuggestBox");
    // End puts the cursor behind the "o", so the text becomes "ox" wherever the click had placed
    // it.
    pressKey(window, Qt::Key_End);
    typeText(window, "x");
    EXPECT_TRUE(favorites()->ShowNoResultsFor());
    EXPECT_EQ(textOf("tbNoresults"), QString::fromUtf8("No favourites match “ox”."));

    // Now a filter and multi-selection are both on, which gives the Escape presses below a defined
    // order to undo. The first clears the filter and keeps the multi-selection, the second ends
    // the multi-selection, and the third leaves the page.
    clickCommand("bSelect");
    pressKey(window, Qt::Key_Escape);
    EXPECT_EQ(kit::NavigationService::instance()->CurrentPageType(), "FavoritesPage");
    EXPECT_FALSE(favorites()->IsAppsFiltered());
    EXPECT_EQ(textOf("autoSuggestBox"), "");
    EXPECT_TRUE(findItem(window, "bSelectAll"));
    pressKey(window, Qt::Key_Escape);
    EXPECT_EQ(kit::NavigationService::instance()->CurrentPageType(), "FavoritesPage");
    EXPECT_FALSE(findItem(window, "bSelectAll"));
    pressKey(window, Qt::Key_Escape);
    EXPECT_TRUE(showsPage("MainPage"));
}

TEST_F(FavoritesTest, UnfavouredSelectionLeavesTheListAtOnce)
{
    openFavorites();
    clickCommand("bSelect");
    click(row("Gone"));
    click(row("Notes Pro"));
    clickCommand("bUnFavorite");
    // The page may still be idle just after the click, before the work has begun, so the stored
    // count is part of the condition.
    ASSERT_TRUE(waitFor([&] { return idle() && stored().size() == 2; }));
    EXPECT_EQ(stored(), QStringList({"6f1c2b3a-9d4e-4f70-8a1b-2c3d4e5f6071=Tarnwick Weather",
                                     "Orvane.Seas_19dac5m78p6ew=7 Seas"}));
    EXPECT_EQ(shownRows(), QStringList({"[#]", "7 Seas (not installed)", "[T]", "Tarnwick Weather"}));
    // The model has dropped the row already, but its item on screen may go a little later, so this
    // is waited for.
    EXPECT_TRUE(waitFor([&] { return row("Gone") == nullptr; }));
    EXPECT_EQ(favorites()->AppsCount(), 2);
    EXPECT_EQ(textOf("tbCount"), "2 favourites");
    // The rows that left must not stay counted as selected, or the next command would act on
    // favourites that are gone.
    EXPECT_EQ(selectionOf(page())->property("selectedCount").toInt(), 0);

    // The last ones unfavoured leave the note of an empty list.
    clickCommand("bSelectAll");
    clickCommand("bUnFavorite");
    ASSERT_TRUE(waitFor([&] { return idle() && stored().isEmpty(); }));
    EXPECT_EQ(favorites()->AppsCount(), 0);
    // With the full view on, the note says that there are no favourites; the view of those not
    // installed has a different sentence for its empty list.
    EXPECT_EQ(textOf("tbNoFavorites"), "No favourites yet. Mark apps with the star in the app list.");
}

TEST_F(FavoritesTest, EachRowShowsItsLogoOrTheFirstLetterOfItsName)
{
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(Qt::darkGreen);
    QByteArray png;
    // The image is encoded into the byte array through the buffer, so these rows get a real PNG,
    // unlike the bytes the fixture stores for "Notes Pro".
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG"));
    // Stored before the page opens, so its first reading includes both and no refresh is needed.
    storeFavorite(QStringLiteral("Orvane.Moss_19dac5m78p6ew"), QStringLiteral("Moss"), png);
    // Two rows of one logo.
    storeFavorite(QStringLiteral("Orvane.Fern_19dac5m78p6ew"), QStringLiteral("Fern"), png);
    openFavorites();

    const struct {
        const char* name;
        // The two false cases differ: "Notes Pro" has a logo that cannot be decoded, "Tarnwick
        // Weather" has none at all. Both must show the letter.
        bool logo;
    } cases[] = {{"Moss", true}, {"Fern", true}, {"Notes Pro", false}, {"Tarnwick Weather", false}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        QQuickItem* shown = row(QString::fromUtf8(expected.name));
        ASSERT_TRUE(shown);
        // The logo may arrive after its row, so it is waited for before the letter is checked.
        if (expected.logo)
            EXPECT_TRUE(waitFor([&] { return findItem(shown, "rowLogo") != nullptr; }));
        // One comparison covers both directions: the letter must be absent where a logo is
        // expected and present where none is.
        EXPECT_EQ(findItem(shown, "rowLogoLetter") == nullptr, expected.logo);
    }
}

} // namespace testing_support::ui
