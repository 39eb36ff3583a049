// The main road of a new user, through the real window with real clicks and keys: choose a backup
// folder, find an application in the list, star it, open it, back it up, reset it, restore it and
// get every byte back, delete the backup, copy its paths, open its folders and archive its
// installation folder. The files on disk are checked at each step.
#include "AppInfoFixture.h"

#include "engine/Databases.h"
#include "engine/favorites/FavoriteRows.h"
#include "engine/favorites/FavoritesConnection.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace testing_support::ui {
namespace {

class MainRoadTest : public AppInfoTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        preparePhone();
        pickers.answer = [this] { return QString::fromStdString(backups().string()); };
        start();
    }

    // The rows of the shown list whose name is that text.
    static bool showsRow(QQuickWindow* window, const QString& name)
    {
        QQuickItem* row = findItem(window, QStringLiteral("rowName"));
        return row && row->property("text").toString() == name;
    }

    QStringList favourites() const
    {
        SQLite::Database favConn = Karvello::Favorites::openFavorites(Karvello::dbHelper::FavoriteDBPath());
        QStringList names;
        for (const auto& favorite : Karvello::FavoriteRows::ReadAll(favConn))
            names << favorite->FamilyName();
        return names;
    }
};

TEST_F(MainRoadTest, FromTheWelcomePageToABackupRestoredAndDeleted)
{
    ASSERT_TRUE(showsPage(QStringLiteral("WelcomePage")));
    click(window, QStringLiteral("bSelectBackupFolder"));
    ASSERT_TRUE(showsPage(QStringLiteral("MainPage")));
    answerWithTheWindow();

    // The list, filtered to one row, its star set and kept in the favourites.
    click(window, QStringLiteral("bAppsList"));
    ASSERT_TRUE(showsPage(QStringLiteral("AppsListPage")));
    ASSERT_TRUE(waitFor([&] { return findItem(window, QStringLiteral("groupHeader_O")) != nullptr; }));
    click(window, QStringLiteral("autoSuggestBox"));
    typeText(window, QStringLiteral("notes"));
    ASSERT_TRUE(waitFor([&] { return findItem(window, QStringLiteral("lvFilteredApps")) != nullptr; }));
    ASSERT_TRUE(waitFor([&] { return showsRow(window, QStringLiteral("Orvane Notes")); }));
    click(window, QStringLiteral("rowStar"));
    ASSERT_TRUE(waitFor([&] { return favourites() == QStringList{notesFamily}; }));

    // Its page, with what the phone says of it.
    click(window, QStringLiteral("appRow"));
    ASSERT_TRUE(showsPage(QStringLiteral("AppInfoPage")));
    waitUntilIdle();
    EXPECT_EQ(findItem(window, QStringLiteral("APPName"))->property("text").toString(), QStringLiteral("Orvane Notes"));
    EXPECT_EQ(viewModel()->version(), QStringLiteral("1.0.0.0"));
    EXPECT_FALSE(viewModel()->DataSize().isEmpty());
    EXPECT_TRUE(rows().isEmpty());

    // Back up, reset, restore: every byte comes back.
    const std::map<std::string, QByteArray> original = tree(notesDataPath());
    clickCommand(QStringLiteral("bBackupData"));
    enterName(QStringLiteral("Before the trip"));
    ASSERT_TRUE(waitFor([&] { return rows() == QStringList{"Before the trip"}; }));
    waitUntilIdle();
    EXPECT_TRUE(std::filesystem::exists(notesBackups() / "Before the trip"));

    clickCommand(QStringLiteral("bResetData"));
    answerDialog(0);
    waitUntilIdle();
    for (const auto& [path, content] : tree(notesDataPath()))
        EXPECT_TRUE(path.ends_with('/')) << "a file is left after the reset: " << path;

    clickInRow(QStringLiteral("Before the trip"), QStringLiteral("bRestoreBackup"));
    answerDialog(0);
    waitUntilIdle();
    EXPECT_EQ(tree(notesDataPath()), original);

    clickInRow(QStringLiteral("Before the trip"), QStringLiteral("bDeleteBackup"));
    answerDialog(0);
    ASSERT_TRUE(waitFor([&] { return rows().isEmpty(); }));
    // The row goes before the deletion's busy overlay, which comes down through the dispatcher, and the
    // overlay takes every click.
    waitUntilIdle();
    EXPECT_FALSE(std::filesystem::exists(notesBackups() / "Before the trip"));

    // Its paths, its folders and its installation folder.
    click(window, QStringLiteral("bCopyFamilyName"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), notesFamily);
    click(window, QStringLiteral("bShowDetails"));
    click(window, QStringLiteral("bGotoDataLocation"));
    ASSERT_TRUE(waitFor([&] { return !launcher.launched.isEmpty(); }));
    const std::filesystem::path archive = home.path() / "notes.zip";
    savePickers.answer = QString::fromStdString(archive.string());
    clickCommand(QStringLiteral("bArchiveTheInstallationFolder"));
    ASSERT_TRUE(waitFor([&] { return std::filesystem::exists(archive); }));
    waitUntilIdle();
    EXPECT_TRUE(zipEntries(archive).contains(QStringLiteral("AppxManifest.xml")));

    // Back to the list, where the star is still set.
    pressKey(window, Qt::Key_Escape);
    ASSERT_TRUE(showsPage(QStringLiteral("AppsListPage")));
    EXPECT_EQ(favourites(), QStringList{notesFamily});
}

} // namespace
} // namespace testing_support::ui
