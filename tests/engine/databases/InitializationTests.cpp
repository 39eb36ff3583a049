// When initialisation is needed, what it creates, and that the favourites never land outside the
// backup folder.
#include "DatabaseFixture.h"

#include "engine/DatabaseInitialization.h"

#include "support/Wait.h"

using namespace Karvello;

namespace testing_support {

TEST_F(DatabaseTest, WithoutABackupFolderOnlyTheCacheIsMade)
{
    // None, relative paths to a folder that exists in the working directory, and a folder that was deleted.
    workingDirectory.mkdir("Backups");
    for (const QString& setting :
         {QString(), QStringLiteral("Backups"), QStringLiteral("./Backups"), backups.qpath("deleted")}) {
        host.backupFolder = setting;
        EXPECT_TRUE(dbHelper::DB_Initialize_Required()) << setting.toStdString();
        EXPECT_FALSE(wait(dbHelper::InitializeDBAsync()));
        EXPECT_TRUE(dbHelper::DB_Initialize_Required()) << setting.toStdString();
        EXPECT_FALSE(dbHelper::FavoriteDBPath());
        EXPECT_THROW(dbHelper::newFavoritesSQLiteConnection(), platform::Error);
        dbHelper::InitializeFavoritesDB();
        wait(dbHelper::InitializeFavoritesDBAsync());
        SQLite::Database cache = dbHelper::newSQLiteConnection();
        EXPECT_FALSE(dbHelper::InitializeDB(cache));
    }
    EXPECT_EQ(version(dbHelper::dbPath()), 3);
    EXPECT_TRUE(std::filesystem::is_empty(workingDirectory.path() / "Backups"));
    EXPECT_FALSE(exists(workingDirectory.qpath("Favorites.db")));
    EXPECT_FALSE(exists(backups.qpath("deleted/Favorites.db")));
    EXPECT_FALSE(exists(favoritesPath()));
}

TEST_F(DatabaseTest, WithABackupFolderBothAreMadeAndClosed)
{
    chooseBackupFolder();
    EXPECT_EQ(dbHelper::FavoriteDBPath(), favoritesPath());
    EXPECT_TRUE(dbHelper::DB_Initialize_Required());
    {
        SQLite::Database cache = dbHelper::newSQLiteConnection();
        EXPECT_FALSE(dbHelper::InitializeDB(cache));
        EXPECT_FALSE(openInThisProcess(favoritesPath()));
        EXPECT_TRUE(openInThisProcess(dbHelper::dbPath()));
    }
    EXPECT_FALSE(openInThisProcess(dbHelper::dbPath()));
    EXPECT_EQ(version(favoritesPath()), 3);
    EXPECT_FALSE(dbHelper::DB_Initialize_Required());
    EXPECT_FALSE(exists(workingDirectory.qpath("Favorites.db")));
}

TEST_F(DatabaseTest, TheFavouritesVersionIsWrittenButNotAsked)
{
    {
        SQLite::Database cache = dbHelper::newSQLiteConnection();
        dbHelper::InitializeDB(cache);
    }
    chooseBackupFolder();
    {
        SQLite::Database favorites = dbHelper::newFavoritesSQLiteConnection();
        favorites.exec("create table Favorite (DisplayName text, FamilyName text primary key not null, Logo blob)");
        favorites.exec("insert into Favorite values ('Notes', 'Orvane.Notes_x', null)");
    }
    EXPECT_EQ(version(favoritesPath()), 0);
    EXPECT_FALSE(dbHelper::DB_Initialize_Required());

    wait(dbHelper::InitializeFavoritesDBAsync());
    EXPECT_EQ(version(favoritesPath()), 3);
    SQLite::Database favorites = dbHelper::newFavoritesSQLiteConnection();
    EXPECT_EQ(favorites.execAndGet("select count(*) from Favorite").getInt(), 1);
    EXPECT_EQ(indexes(favoritesPath(), "Favorite").size(), 2);
}

TEST_F(DatabaseTest, ConnectionsWaitForABusyDatabase)
{
    chooseBackupFolder();
    SQLite::Database cache = dbHelper::newSQLiteConnection();
    SQLite::Database favorites = dbHelper::newFavoritesSQLiteConnection();
    EXPECT_EQ(cache.execAndGet("pragma busy_timeout").getInt(), dbHelper::BusyTimeoutMs);
    EXPECT_EQ(favorites.execAndGet("pragma busy_timeout").getInt(), dbHelper::BusyTimeoutMs);
    EXPECT_GE(dbHelper::BusyTimeoutMs, 1000);
}

} // namespace testing_support
