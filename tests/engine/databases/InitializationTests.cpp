// When initialisation is needed, what it creates, and that the favourites never land outside the
// backup folder.
#include "DatabaseFixture.h"

#include "engine/AppInfoCached.h"
#include "engine/DatabaseInitialization.h"
#include "engine/cache/CacheSteps.h"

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
        // Made by hand, as an older version left it: the engine makes this file only with its version.
        SQLite::Database favorites(favoritesPath().toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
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

// A "Favorites.db" that vanished while the backup folder stayed is never made again, empty and without
// its table, by the operations that use it; the next start's question finds it missing, as it finds a
// database without its table, and initialisation makes both whole again.
TEST_F(DatabaseTest, OnlyInitialisationMakesADatabaseAndAMissingTableAsksForIt)
{
    chooseBackupFolder();
    {
        SQLite::Database cache = dbHelper::newSQLiteConnection();
        ASSERT_FALSE(dbHelper::InitializeDB(cache));
    }
    ASSERT_FALSE(dbHelper::DB_Initialize_Required());
    QFile::remove(favoritesPath());
    EXPECT_THROW(dbHelper::newFavoritesSQLiteConnection(), platform::Error);
    AppInfoCached app(QStringLiteral("Orvane.Notes_19dac5m78p6ew"), false);
    EXPECT_ANY_THROW(app.GetIsFavorite());
    EXPECT_ANY_THROW(app.ToggleIsFavorite());
    EXPECT_ANY_THROW(
        KarvelloHelper::CacheSteps::UpdateNoProgress(KarvelloHelper::CacheSteps::CacheFiles::current(), {}));
    EXPECT_FALSE(exists(favoritesPath()));
    EXPECT_TRUE(dbHelper::DB_Initialize_Required());

    // Files without their tables, as an older version could leave them.
    for (const QString& path : {favoritesPath(), dbHelper::dbPath()}) {
        SCOPED_TRACE(path.toStdString());
        {
            SQLite::Database cache = dbHelper::newSQLiteConnection();
            ASSERT_FALSE(dbHelper::InitializeDB(cache));
        }
        ASSERT_FALSE(dbHelper::DB_Initialize_Required());
        QFile::remove(path);
        {
            SQLite::Database bare(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            dbHelper::Set_DB_VERSION(bare);
        }
        EXPECT_TRUE(dbHelper::DB_Initialize_Required());
    }
    EXPECT_FALSE(wait(dbHelper::InitializeDBAsync()));
    EXPECT_FALSE(dbHelper::DB_Initialize_Required());
    EXPECT_NO_THROW(app.ToggleIsFavorite());
    EXPECT_TRUE(app.GetIsFavorite());
}

TEST_F(DatabaseTest, ConnectionsWaitForABusyDatabase)
{
    chooseBackupFolder();
    SQLite::Database cache = dbHelper::newSQLiteConnection();
    dbHelper::InitializeDB(cache);
    SQLite::Database favorites = dbHelper::newFavoritesSQLiteConnection();
    EXPECT_EQ(cache.execAndGet("pragma busy_timeout").getInt(), dbHelper::BusyTimeoutMs);
    EXPECT_EQ(favorites.execAndGet("pragma busy_timeout").getInt(), dbHelper::BusyTimeoutMs);
    EXPECT_GE(dbHelper::BusyTimeoutMs, 1000);
}

} // namespace testing_support
