// The commands of a multi-selection act on what the user sees and has selected: on both list pages,
// with and without a filter, Select all, Favourite, Unfavourite and Back up reach the rows shown and
// no others, and a selection does not survive onto rows that the filter hides.
#include "CollectFixture.h"

#include "support/ui/ListRows.h"

#include "ui/Services/Toasts.h"
#include "ui/kit/ModalHost.h"

#include "engine/favorites/Favorite.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <gtest/gtest.h>

namespace testing_support::ui {
namespace {

class ShownSelectionTest : public CollectTest {
protected:
    // The family names in "Favorites.db", in order; "<busy>" while the program writes it.
    QStringList stored() const
    try {
        SQLite::Database db((backups() / "Favorites.db").string(), SQLite::OPEN_READONLY);
        SQLite::Statement query(db, "select FamilyName from Favorite order by FamilyName");
        QStringList rows;
        while (query.executeStep())
            rows << QString::fromStdString(query.getColumn(0).getString());
        return rows;
    } catch (const SQLite::Exception&) {
        return {QStringLiteral("<busy>")};
    }
    void favourite(const QString& family, const QString& name)
    {
        auto favorite = std::make_shared<Karvello::Favorite>();
        favorite->setFamilyName(family);
        favorite->setDisplayName(name);
        Karvello::Favorite::ChangeFavoriteInDB(std::vector<Karvello::FavoritePtr>{favorite}, true);
    }
    void openFavorites()
    {
        if (!findItem(window, QStringLiteral("FavoritesPageButton")))
            click(window, QStringLiteral("HamburgerButton"));
        click(window, QStringLiteral("FavoritesPageButton"));
        ASSERT_TRUE(showsPage(QStringLiteral("FavoritesPage")));
        ASSERT_TRUE(waitFor([&] { return row(notesName) && row(weatherDisplayName); }));
    }
    int selected() const
    {
        QQuickItem* view = findItem(window, QStringLiteral("lvsemanticZoom"));
        QQuickItem* list = view ? view->parentItem() : nullptr;
        QObject* selection = list ? qvariant_cast<QObject*>(list->property("selection")) : nullptr;
        return selection ? selection->property("selectedCount").toInt() : -1;
    }
    void filter(const QString& text)
    {
        click(window, QStringLiteral("autoSuggestBox"));
        typeText(window, text);
    }
    // Backs the selection up as a collection of that name; the toast's line of counts.
    QString backUp(const QString& name)
    {
        const int toasts = toastsShown;
        clickCommand(QStringLiteral("bBackupSelected"));
        enterName(name);
        const QString counts = toastAfterRun(toasts).section(QLatin1Char('\n'), 1, 1);
        // The toast would lie over the filter box.
        Karvello::Ui::Toasts* shown = Karvello::Ui::Toasts::instance();
        while (shown->rowCount() > 0)
            shown->dismiss(shown->data(shown->index(0), Karvello::Ui::Toasts::IdRole).toInt());
        return counts;
    }
};

TEST_F(ShownSelectionTest, OnTheApplicationListWithAndWithoutAFilter)
{
    openList();
    // Both selected, then a filter that shows one: the hidden row is no longer selected.
    clickCommand(QStringLiteral("bSelect"));
    clickCommand(QStringLiteral("bSelectAll"));
    EXPECT_EQ(selected(), 2);
    filter(QStringLiteral("Notes"));
    ASSERT_TRUE(waitFor([&] { return listModel()->IsAppsFiltered(); }));
    EXPECT_EQ(selected(), 0);

    clickCommand(QStringLiteral("bSelectAll"));
    EXPECT_EQ(selected(), 1);
    clickCommand(QStringLiteral("bFavorite"));
    ASSERT_TRUE(waitFor(
        [&] { return !listModel()->IsChangingFavorites() && !stored().isEmpty() && stored().front() != "<busy>"; }));
    EXPECT_EQ(stored(), QStringList{notesFamily});
    EXPECT_EQ(backUp(QStringLiteral("Filtered")),
              QStringLiteral("1 of 1 apps data have been backed up with no exceptions"));
    EXPECT_EQ(members(QStringLiteral("Filtered")), QStringList{notesFamily});

    // Without the filter every row is shown and selected.
    pressKey(window, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !listModel()->IsAppsFiltered(); }));
    clickCommand(QStringLiteral("bSelectAll"));
    EXPECT_EQ(selected(), 2);
    clickCommand(QStringLiteral("bFavorite"));
    ASSERT_TRUE(waitFor([&] { return !listModel()->IsChangingFavorites() && stored().size() == 2; }));
    EXPECT_EQ(backUp(QStringLiteral("Whole")),
              QStringLiteral("2 of 2 apps data have been backed up with no exceptions"));
    EXPECT_EQ(members(QStringLiteral("Whole")), (QStringList{notesFamily, weatherName}));

    filter(QStringLiteral("Weather"));
    ASSERT_TRUE(waitFor([&] { return listModel()->IsAppsFiltered(); }));
    clickCommand(QStringLiteral("bSelectAll"));
    clickCommand(QStringLiteral("bUnFavorite"));
    ASSERT_TRUE(waitFor([&] { return !listModel()->IsChangingFavorites() && stored().size() == 1; }));
    EXPECT_EQ(stored(), QStringList{notesFamily});
}

TEST_F(ShownSelectionTest, OnTheFavouritesWithAndWithoutAFilter)
{
    favourite(notesFamily, notesName);
    favourite(weatherName, weatherDisplayName);
    openFavorites();
    clickCommand(QStringLiteral("bSelect"));
    clickCommand(QStringLiteral("bSelectAll"));
    EXPECT_EQ(selected(), 2);
    // Typing leaves multi-selection here; the rows selected in the whole list are not those of the
    // filter.
    filter(QStringLiteral("Weather"));
    EXPECT_EQ(selected(), 0);
    EXPECT_FALSE(findItem(window, QStringLiteral("bSelectAll")));
    clickCommand(QStringLiteral("bSelect"));
    clickCommand(QStringLiteral("bSelectAll"));
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(backUp(QStringLiteral("Filtered")),
              QStringLiteral("1 of 1 apps data have been backed up with no exceptions"));
    EXPECT_EQ(members(QStringLiteral("Filtered")), QStringList{weatherName});

    // Unfavoured, the filtered row goes at once, and its record with it.
    clickCommand(QStringLiteral("bUnFavorite"));
    ASSERT_TRUE(waitFor([&] { return stored().size() == 1 && !kit::ModalHost::instance()->IsModal(); }));
    EXPECT_EQ(stored(), QStringList{notesFamily});
    EXPECT_TRUE(waitFor([&] { return findItem(window, QStringLiteral("tbNoresults")) != nullptr; }));

    pressKey(window, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return row(notesName) != nullptr; }));
    EXPECT_EQ(row(weatherDisplayName), nullptr);
    clickCommand(QStringLiteral("bSelectAll"));
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(backUp(QStringLiteral("Whole")),
              QStringLiteral("1 of 1 apps data have been backed up with no exceptions"));
    EXPECT_EQ(members(QStringLiteral("Whole")), QStringList{notesFamily});
}

} // namespace
} // namespace testing_support::ui
