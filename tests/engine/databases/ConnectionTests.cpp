// Work on a connection of its own, on a worker.
#include "DatabaseFixture.h"

#include "support/Wait.h"

#include <QThread>

using namespace Karvello;

namespace testing_support {

// The lambdas capture locals by reference and the test reads those locals straight after wait, so
// wait must return only once the worker has finished with them.
TEST_F(DatabaseTest, ActionsAndFunctionsRunOnAWorkerOnTheirOwnConnection)
{
    QThread* ranOn = nullptr;
    wait(dbHelper::SQLiteConnectionAction(
        [&](SQLite::Database& db) {
            ranOn = QThread::currentThread();
            db.exec("create table t (x integer)");
            db.exec("insert into t values (41)");
        },
        {}));
    EXPECT_NE(ranOn, QThread::currentThread());
    // Runs on a second connection, yet finds the row the first one inserted: the action's writes
    // reached the file. 41 + 1 gives 42.
    EXPECT_EQ(wait(dbHelper::SQLiteConnectionFunc<int>(
                  [](SQLite::Database& db) { return db.execAndGet("select x + 1 from t").getInt(); }, {})),
              42);

    // The form with a path opens that file instead of the default cache and creates it if need be.
    const QString other = backups.qpath("other.db");
    wait(dbHelper::SQLiteConnectionAction(other, [](SQLite::Database& db) { db.exec("create table o (x)"); }, {}));
    EXPECT_TRUE(exists(other));

    // The stop is requested before either call, so both must throw without running their callback;
    // ran would show that the action had started.
    std::stop_source stopped;
    stopped.request_stop();
    bool ran = false;
    EXPECT_THROW(wait(dbHelper::SQLiteConnectionAction([&](SQLite::Database&) { ran = true; }, stopped.get_token())),
                 platform::OperationCanceledError);
    EXPECT_THROW(wait(dbHelper::SQLiteConnectionFunc<int>([](SQLite::Database&) { return 1; }, stopped.get_token())),
                 platform::OperationCanceledError);
    EXPECT_FALSE(ran);

    // The action's own error reaches the caller as it is.
    EXPECT_THROW(
        wait(dbHelper::SQLiteConnectionAction([](SQLite::Database& db) { db.exec("select * from missing"); }, {})),
        SQLite::Exception);
}

TEST_F(DatabaseTest, TheVersionIsReadAndWrittenOnAWorker)
{
    // Shared, because the asynchronous calls all work on this one connection. A new SQLite file
    // has user_version 0.
    auto conn = std::make_shared<SQLite::Database>(dbHelper::newSQLiteConnection());
    EXPECT_EQ(wait(dbHelper::Get_DB_VERSION_Async(conn)), 0);
    wait(dbHelper::Set_DB_VERSION_Async(conn));
    EXPECT_EQ(wait(dbHelper::Get_DB_VERSION_Async(conn)), dbHelper::DB_VERSION);
    // A separate connection sees the version only if it was stored in the file.
    SQLite::Database other = dbHelper::newSQLiteConnection();
    EXPECT_EQ(dbHelper::Get_DB_VERSION(other), dbHelper::DB_VERSION);
}

} // namespace testing_support
