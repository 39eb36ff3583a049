// The tables of both databases as other programs and later versions find them.
#include "DatabaseFixture.h"

#include "engine/DatabaseInitialization.h"
#include "engine/DatabaseSchema.h"

#include "support/Wait.h"

using namespace Karvello;

namespace testing_support {

// Each column reads "name type notnull pk", so "FamilyName text 1 1" is a text column that is not
// null and the primary key. The order of the columns is compared too.
TEST_F(DatabaseTest, TablesColumnsKeysAndIndexesAsStored)
{
    chooseBackupFolder();
    EXPECT_FALSE(wait(dbHelper::InitializeDBAsync()));

    EXPECT_EQ(columns(dbHelper::dbPath(), "AppInfoCached"),
              QStringList({"DisplayName text 0 0", "FamilyName text 1 1", "FullName text 0 0",
                           "IsLegacyApp integer 0 0", "Logo blob 0 0", "IsFavorite integer 0 0"}));
    // No entry ends in " unique", so these are plain indexes. The one SQLite makes by itself for
    // the primary key is not listed, because indexes() takes only those made by "create index".
    EXPECT_EQ(indexes(dbHelper::dbPath(), "AppInfoCached"),
              QStringList({"AppInfoCached_DisplayName: DisplayName", "AppInfoCached_FamilyName: FamilyName",
                           "AppInfoCached_FullName: FullName"}));
    EXPECT_EQ(columns(favoritesPath(), "Favorite"),
              QStringList({"DisplayName text 0 0", "FamilyName text 1 1", "Logo blob 0 0"}));
    EXPECT_EQ(indexes(favoritesPath(), "Favorite"),
              QStringList({"Favorite_DisplayName: DisplayName", "Favorite_FamilyName: FamilyName"}));
    EXPECT_EQ(version(dbHelper::dbPath()), 3);
    EXPECT_EQ(version(favoritesPath()), 3);
}

TEST_F(DatabaseTest, FamilyNamesAreKeysThatCompareWithCase)
{
    SQLite::Database db = dbHelper::newSQLiteConnection();
    EXPECT_EQ(dbHelper::CreateAllTables(db, nullptr), 1);
    // The verb is put in front of the same statement, so a plain insert and a replacing one differ
    // in nothing else. The full name is derived from the family name.
    auto insert = [&](const char* verb, const char* family, const char* name) {
        SQLite::Statement statement(
            db, std::string(verb) + " into AppInfoCached (DisplayName, FamilyName, FullName, IsLegacyApp, Logo, "
                                    "IsFavorite) values (?, ?, ?, ?, ?, ?)");
        statement.bind(1, name);
        statement.bind(2, family);
        statement.bind(3, std::string(family) + "_1.0");
        statement.bind(4, 0);
        statement.bind(5, "png", 3);
        // Pointer and length bind the three bytes as a blob; the call with only an index, below,
        // binds null.
        statement.bind(6);
        statement.exec();
    };
    // The second insert of the same key is refused, and the replacing one puts "replaced" in place
    // of "first". The name in capitals is another key, so two rows remain.
    insert("insert", "Orvane.Notes_x", "first");
    EXPECT_THROW(insert("insert", "Orvane.Notes_x", "second"), SQLite::Exception);
    insert("insert or replace", "Orvane.Notes_x", "replaced");
    insert("insert", "ORVANE.NOTES_X", "other case");
    EXPECT_EQ(db.execAndGet("select count(*) from AppInfoCached").getInt(), 2);
    EXPECT_EQ(db.execAndGet("select DisplayName from AppInfoCached where FamilyName = 'Orvane.Notes_x'").getString(),
              "replaced");
    // Either row will do, as both were inserted with a null flag, which must stay null and not
    // turn into 0.
    EXPECT_TRUE(db.execAndGet("select IsFavorite from AppInfoCached limit 1").isNull());
}

TEST_F(DatabaseTest, AnOlderCacheKeepsItsRowsAndGainsTheMissingColumns)
{
    {
        // An older cache made by hand: version 2, three of the six columns, and no index of its
        // own.
        SQLite::Database db(dbHelper::dbPath().toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("create table AppInfoCached (DisplayName text, FamilyName text primary key not null, FullName text)");
        db.exec("insert into AppInfoCached values ('Notes', 'Orvane.Notes_x', 'Orvane.Notes_1.0')");
        db.exec("pragma user_version = 2");
    }
    chooseBackupFolder();
    // A file of no bytes is an empty database to SQLite, not a damaged one, so initialisation
    // fills it and reports no error.
    backups.write("Favorites.db", {});
    EXPECT_TRUE(dbHelper::DB_Initialize_Required());
    EXPECT_FALSE(wait(dbHelper::InitializeDBAsync()));
    EXPECT_FALSE(dbHelper::DB_Initialize_Required());

    EXPECT_EQ(version(dbHelper::dbPath()), 3);
    EXPECT_EQ(columns(dbHelper::dbPath(), "AppInfoCached").size(), 6);
    SQLite::Database db = dbHelper::newSQLiteConnection();
    SQLite::Statement row(db, "select DisplayName, FullName, IsLegacyApp, Logo from AppInfoCached");
    ASSERT_TRUE(row.executeStep());
    EXPECT_EQ(row.getColumn(0).getString(), "Notes");
    EXPECT_EQ(row.getColumn(1).getString(), "Orvane.Notes_1.0");
    // A row from before the column existed has null there: whether the application is a legacy one
    // is unknown, not false.
    EXPECT_TRUE(row.getColumn(2).isNull());
    // Exactly one row: the upgrade neither lost nor doubled it.
    EXPECT_FALSE(row.executeStep());
    EXPECT_EQ(indexes(dbHelper::dbPath(), "AppInfoCached").size(), 3);
}

} // namespace testing_support
