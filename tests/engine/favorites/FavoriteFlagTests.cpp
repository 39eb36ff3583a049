// The favourite flag of an application record: in "Favorites.db", and as the cache's copy.
#include "support/AppCacheFixture.h"
#include "support/Wait.h"

#include "engine/AppInfoCached.h"

#include <SQLiteCpp/Transaction.h>

using namespace Karvello;

namespace testing_support {

namespace {

// Without a third argument the flag is absent, which differs from false: it has not been read yet.
// The logo is the same for each record, so a row showing "new logo" was written from a record and
// not by addFavorite.
std::shared_ptr<AppInfoCached> record(const QString& familyName, const QString& displayName = "Notes",
                                      std::optional<bool> isFavorite = std::nullopt)
{
    auto app = std::make_shared<AppInfoCached>();
    app->setFamilyName(familyName);
    app->setFullName(familyName + "_1");
    app->setDisplayName(displayName);
    app->setLogo("new logo");
    app->setIsFavorite(isFavorite);
    return app;
}

} // namespace

TEST_F(AppCacheTest, TheFlagFollowsAFavouriteStoredInAnotherLetterCase)
{
    // The stored key and the record's family name differ only in case, so comparing them exactly
    // would miss the row.
    addFavorite("ORVANE.NOTES_X", "Old", "old logo");
    const auto app = record("Orvane.Notes_x");
    SQLite::Database favConn = dbHelper::newFavoritesSQLiteConnection();

    // The call returns the answer and also stores it in the record, whose flag was absent until
    // now.
    EXPECT_TRUE(app->GetIsFavorite(favConn));
    EXPECT_EQ(app->IsFavorite(), true);
    // Marked again, the stored row takes the record's names and logo and keeps its own key.
    app->SetIsFavorite(favConn, true, true);
    EXPECT_EQ(favoriteRows(), QStringList({"ORVANE.NOTES_X Notes new logo"}));
    // Removal has to ignore case as well, since the row still has its key in capitals.
    app->SetIsFavorite(favConn, false, true);
    EXPECT_TRUE(favoriteRows().isEmpty());
    EXPECT_EQ(app->IsFavorite(), false);
    // Unmarking what is no favourite changes nothing.
    app->SetIsFavorite(favConn, false, true);
    EXPECT_TRUE(favoriteRows().isEmpty());
    EXPECT_FALSE(app->GetIsFavorite());

    // Without changeProperty the record's flag stays, and nobody is told of a change.
    int notified = 0;
    // Subscribed only now, so the changes above are not counted.
    app->propertyChanged().subscribe([&](const QString&) { ++notified; });
    // The arguments are the connection, the new value and changeProperty. With the old row gone,
    // the new one takes the record's own spelling as its key.
    app->SetIsFavorite(favConn, true, false);
    EXPECT_EQ(favoriteRows(), QStringList({"Orvane.Notes_x Notes new logo"}));
    EXPECT_EQ(app->IsFavorite(), false);
    EXPECT_EQ(notified, 0);
}

// Toggling starts from the record's flag and writes "Favorites.db" only; the cache's copy waits
// for RefreshCachedIsFavorite. The two may therefore differ in between, which the test shows
// before it refreshes.
TEST_F(AppCacheTest, ToggleWritesTheFavouritesAndTheCacheCatchesUpOnRefresh)
{
    addCacheRow("Orvane.Notes_x", "Orvane.Notes_x_1", "Notes", false);
    addFavorite("Orvane.Notes_x", "Old", "old logo");
    const auto app = record("Orvane.Notes_x");

    // An absent flag counts as false, whatever the database holds.
    app->ToggleIsFavorite();
    // Absent counts as false and turns into true, so the row that is already there is rewritten
    // with the record's name and logo. Had the toggle started from the database, it would have
    // removed the row.
    EXPECT_EQ(app->IsFavorite(), true);
    EXPECT_EQ(favoriteRows(), QStringList({"Orvane.Notes_x Notes new logo"}));
    app->ToggleIsFavorite();
    EXPECT_TRUE(favoriteRows().isEmpty());
    // Changed while the record is no favourite; marking it again must store the name it has now.
    app->setDisplayName("Notes 2");
    app->ToggleIsFavorite();
    EXPECT_EQ(favoriteRows(), QStringList({"Orvane.Notes_x Notes 2 new logo"}));

    // Three toggles ended in true, yet the cache row still ends in 0. The refresh then copies the
    // flag over and turns it into 1.
    EXPECT_EQ(cacheRows(), QStringList({"Orvane.Notes_x Orvane.Notes_x_1 0"}));
    AppInfoCached::RefreshCachedIsFavorite();
    EXPECT_EQ(cacheRows(), QStringList({"Orvane.Notes_x Orvane.Notes_x_1 1"}));
    // One reload for one refresh: the toggles before it asked for none.
    EXPECT_EQ(recording.reloads, 1);

    // An empty cache is refreshed all the same.
    SQLite::Database(dbHelper::dbPath().toStdString(), SQLite::OPEN_READWRITE).exec("delete from AppInfoCached");
    // Having no row to update is no reason to skip the reload, so the count goes from 1 to 2.
    AppInfoCached::RefreshCachedIsFavorite();
    EXPECT_EQ(recording.reloads, 2);
}

TEST_F(AppCacheTest, ChangeInBothDatabasesWritesTheNewFlagIntoTheCacheRow)
{
    // Both databases must end up the same in either pass; changeProperty decides only about the
    // records in memory.
    for (const bool changeProperty : {false, true}) {
        SCOPED_TRACE(changeProperty);
        addCacheRow("A_x", "A_x_1", "A", false);
        addCacheRow("B_x", "B_x_1", "B", std::nullopt);
        // One record starts with false and one without a flag, so a record that must be left alone
        // can be told from one that was set to false.
        const std::vector<std::shared_ptr<AppInfoCached>> apps{record("A_x", "A", false), record("B_x", "B")};

        AppInfoCached::ChangeIsFavoriteInDB(apps, true, changeProperty);
        EXPECT_EQ(cacheRows(), QStringList({"A_x A_x_1 1", "B_x B_x_1 1"}));
        EXPECT_EQ(favoriteRows(), QStringList({"A_x A new logo", "B_x B new logo"}));
        // Without changeProperty A_x keeps its false and B_x its absent flag, although both rows
        // are now 1.
        EXPECT_EQ(apps[0]->IsFavorite(), changeProperty ? std::optional(true) : std::optional(false));
        EXPECT_EQ(apps[1]->IsFavorite(), changeProperty ? std::optional(true) : std::nullopt);

        // Unmarking writes 0, also for B_x, whose cache row began as null.
        AppInfoCached::ChangeIsFavoriteInDB(apps, false, changeProperty);
        EXPECT_EQ(cacheRows(), QStringList({"A_x A_x_1 0", "B_x B_x_1 0"}));
        EXPECT_TRUE(favoriteRows().isEmpty());
        // The next pass adds the same family names again, which the primary key would refuse while
        // these rows exist.
        SQLite::Database(dbHelper::dbPath().toStdString(), SQLite::OPEN_READWRITE).exec("delete from AppInfoCached");
    }
}

TEST_F(AppCacheTest, ChangeThatFailsOnOneRecordLeavesBothDatabasesAsTheyWere)
{
    addCacheRow("A_x", "A_x_1", "A", false);
    // A record without a family name cannot be a favourite: the database refuses it.
    const std::vector<std::shared_ptr<AppInfoCached>> apps{record("A_x", "A"), record(QString())};
    // A_x could be stored by itself, but it shares the call with a record that is refused, so
    // neither its favourite row nor a 1 in its cache row may remain.
    EXPECT_THROW(AppInfoCached::ChangeIsFavoriteInDB(apps, true, false), SQLite::Exception);
    EXPECT_TRUE(favoriteRows().isEmpty());
    EXPECT_EQ(cacheRows(), QStringList({"A_x A_x_1 0"}));
}

TEST_F(AppCacheTest, TheInterfaceFormsWriteOnAWorkerAndSetTheFlagOnTheCallersThread)
{
    addCacheRow("A_x", "A_x_1", "A", false);
    const auto app = record("A_x", "A");
    QThread* notifiedOn = nullptr;
    // Notes the thread on which listeners are called, which matters to those that may work only on
    // their own thread.
    app->propertyChanged().subscribe([&](const QString&) { notifiedOn = QThread::currentThread(); });

    wait(AppInfoCached::ChangeIsFavoriteInDBAsync({app}, true, true));
    EXPECT_EQ(app->IsFavorite(), true);
    EXPECT_EQ(notifiedOn, QThread::currentThread());
    EXPECT_EQ(favoriteRows(), QStringList({"A_x A new logo"}));

    // Cleared so that the check below cannot pass on the thread noted by the first call.
    notifiedOn = nullptr;
    wait(AppInfoCached::ChangeIsFavoriteInDBAsync({app}, false, true));
    EXPECT_EQ(app->IsFavorite(), false);
    EXPECT_EQ(notifiedOn, QThread::currentThread());
    EXPECT_TRUE(favoriteRows().isEmpty());
    EXPECT_EQ(cacheRows(), QStringList({"A_x A_x_1 0"}));

    // Without a backup folder the error reaches the caller and the flag stays.
    recording.backupFolder.clear();
    EXPECT_THROW(wait(AppInfoCached::ChangeIsFavoriteInDBAsync({app}, true, true)), platform::Error);
    // The flag was false before the failed call. It may be set only after the databases were
    // written, or the record would claim a favourite that is stored nowhere.
    EXPECT_EQ(app->IsFavorite(), false);
}

TEST_F(AppCacheTest, TwoThousandRecordsAreChangedAndRefreshedInOneGo)
{
    constexpr int count = 2000;
    std::vector<std::shared_ptr<AppInfoCached>> apps;
    {
        SQLite::Database db(dbHelper::dbPath().toStdString(), SQLite::OPEN_READWRITE);
        // One transaction for all rows; otherwise SQLite would commit each of the 2000 inserts by
        // itself, which is slow.
        SQLite::Transaction transaction(db);
        for (int i = 0; i < count; ++i) {
            const QString family = QStringLiteral("App%1_x").arg(i);
            // arg() replaces every "%1", so number 7 gives the family name App7_x and the full
            // name App7_x_1. IsFavorite is not named and stays null.
            db.exec(QStringLiteral("insert into AppInfoCached (FamilyName, FullName) values ('%1', '%1_1')")
                        .arg(family)
                        .toStdString());
            apps.push_back(record(family, "App"));
        }
        transaction.commit();
    }
    // Records 0 to 999 are marked and the other 1000 are left, so the counts show both that the
    // right number changed and that the rest did not.
    const std::vector<std::shared_ptr<AppInfoCached>> half(apps.begin(), apps.begin() + count / 2);
    AppInfoCached::ChangeIsFavoriteInDB(half, true, true);
    EXPECT_EQ(favoriteRows().size(), count / 2);
    // The flag ends each row's text. The space in the pattern keeps it from matching the "_1" that
    // ends the full name.
    EXPECT_EQ(cacheRows().filter(QRegularExpression(" 1$")).size(), count / 2);

    // Favourites in another letter case count too once the cache is refreshed.
    {
        SQLite::Database db(favoritesPath().toStdString(), SQLite::OPEN_READWRITE);
        db.exec("update Favorite set FamilyName = upper(FamilyName)");
    }
    // Clears the flags written above, so the counts below can come only from the refresh.
    SQLite::Database(dbHelper::dbPath().toStdString(), SQLite::OPEN_READWRITE)
        .exec("update AppInfoCached set IsFavorite = null");
    AppInfoCached::RefreshCachedIsFavorite();
    const QStringList rows = cacheRows();
    // APP7_X in the favourites still marks App7_x in the cache. 1000 ones and 1000 zeros add up to
    // all 2000 rows, so no flag is left null.
    EXPECT_EQ(rows.filter(QRegularExpression(" 1$")).size(), count / 2);
    EXPECT_EQ(rows.filter(QRegularExpression(" 0$")).size(), count / 2);
}

} // namespace testing_support
