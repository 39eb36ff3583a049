// A damaged cache is made anew; damaged favourites are reported and left as they are.
#include "DatabaseFixture.h"

#include "engine/DatabaseInitialization.h"

#include "support/Wait.h"

using namespace Karvello;

namespace testing_support {

namespace {

// 50 characters repeated 100 times make 5000 bytes. They do not start with SQLite's file
// signature, so not even the header can be read as a database.
const QByteArray garbage = QByteArray("not a database, but the user's precious favourites").repeated(100);

// A sound database whose second page is then overwritten: its header still reads.
void damagePages(const QString& path)
{
    // The path may still hold the file of an earlier pass, on which "create table" could fail.
    QFile::remove(path);
    {
        SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // Must come before the first table is written, since the page size is then fixed. It has
        // to equal pageSize below, or the overwriting would miss the page boundary.
        db.exec("pragma page_size = 4096");
        db.exec("pragma user_version = 3");
        db.exec("create table t (x text)");
        // 50 rows of 200 characters are 10,000 bytes of text, more than two pages of 4096 can
        // hold, so page two is in use.
        for (int i = 0; i < 50; ++i)
            db.exec("insert into t values ('" + std::string(200, char('a' + i % 26)) + "')");
    }
    QFile file(path);
    // A failing ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 pageSize = 4096;
    ASSERT_GT(file.size(), 2 * pageSize);
    // Offset 4096 is the start of page two. Page one stays whole, with the header, the version 3
    // and the table's definition.
    file.seek(pageSize);
    file.write(QByteArray(pageSize, '\xff'));
}

void writeGarbage(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(garbage);
}

// A file that cannot be opened gives an empty array, not a failure.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST_F(DatabaseTest, ADamagedCacheIsMadeAnew)
{
    chooseBackupFolder();
    // The first pass has a file that is no database at all, the second one with a readable header
    // and a damaged page behind it.
    for (const bool headerReads : {false, true}) {
        if (headerReads)
            damagePages(dbHelper::dbPath());
        else
            writeGarbage(dbHelper::dbPath());
        // In the second pass the version reads 3, the current one, so comparing versions alone
        // would not ask for initialisation.
        EXPECT_TRUE(dbHelper::DB_Initialize_Required()) << headerReads;
        // The result is an optional error. It is empty here because a cache can be made again
        // without loss.
        EXPECT_FALSE(wait(dbHelper::InitializeDBAsync())) << headerReads;
        EXPECT_FALSE(dbHelper::DB_Initialize_Required()) << headerReads;
        EXPECT_EQ(version(dbHelper::dbPath()), 3);
        EXPECT_EQ(columns(dbHelper::dbPath(), "AppInfoCached").size(), 6);
        SQLite::Database cache = dbHelper::newSQLiteConnection();
        EXPECT_FALSE(dbHelper::IsDamaged(cache));
    }
}

TEST_F(DatabaseTest, DamagedFavouritesAreReportedAndNeverWritten)
{
    chooseBackupFolder();
    for (const bool headerReads : {false, true}) {
        if (headerReads)
            damagePages(favoritesPath());
        else
            writeGarbage(favoritesPath());
        // Taken after the damage and before the engine first opens the file, for the comparison at
        // the end of the pass.
        const QByteArray before = bytesOf(favoritesPath());

        EXPECT_TRUE(dbHelper::DB_Initialize_Required());
        const std::optional<platform::Error> reported = wait(dbHelper::InitializeDBAsync());
        ASSERT_TRUE(reported) << headerReads;
        EXPECT_EQ(reported->kind(), platform::ErrorKind::Corrupt);
        EXPECT_EQ(reported->path(), favoritesPath());
        // The application starts: the cache is ready, and the next start asks no more.
        EXPECT_EQ(version(dbHelper::dbPath()), 3);
        EXPECT_NO_THROW(EXPECT_FALSE(dbHelper::DB_Initialize_Required()));
        SQLite::Database cache = dbHelper::newSQLiteConnection();
        EXPECT_TRUE(dbHelper::InitializeDB(cache));

        // Unlike InitializeDBAsync, which returns the error, the form for the favourites alone
        // throws it. A try block lets the test look at its kind and path.
        try {
            wait(dbHelper::InitializeFavoritesDBAsync());
            ADD_FAILURE() << "damaged favourites initialised";
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.kind(), platform::ErrorKind::Corrupt);
            EXPECT_EQ(error.path(), favoritesPath());
        }
        EXPECT_THROW(dbHelper::InitializeFavoritesDB(), platform::Error);
        EXPECT_EQ(bytesOf(favoritesPath()), before);
        // SQLite puts these files beside a database when it writes, so one left here would betray
        // an attempt.
        for (const char* journal : {"-journal", "-wal"})
            EXPECT_FALSE(exists(favoritesPath() + journal));
        // With a sound cache the question is answered with no, even though the favourites are
        // damaged. The next pass expects a yes at its start, so the cache has to go.
        std::filesystem::remove(QFile::encodeName(dbHelper::dbPath()).toStdString());
    }
}

} // namespace testing_support
