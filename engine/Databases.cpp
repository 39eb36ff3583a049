/*
 * Finds, opens and checks the two SQLite databases. The path functions yield host paths, the open
 * functions turn them into connections returned by value, and a connection closes when its owner's
 * scope ends. The version functions and the damage check work on a connection the caller already
 * holds. SQLiteConnectionAction adapts an action without a result to SQLiteConnectionFunc, which
 * does the opening on a worker.
 */
#include "Databases.h"

#include "EngineHost.h"

#include "platform/PhonePaths.h"

#include <QFile>

#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <filesystem>

namespace Karvello::dbHelper {

namespace {

QString fromHost(const std::filesystem::path& path)
{
    return QFile::decodeName(QByteArray(path.c_str()));
}

bool isDamageCode(int code)
{
    // SQLite keeps the primary code in the low byte and details above it, so extended codes match
    // too: SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff is 11, SQLITE_CORRUPT.
    return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB;
}

} // namespace

QString dbPath()
{
    return fromHost(platform::localCacheFolder() / dbName.toStdString());
}

std::optional<QString> FavoriteDBPath()
{
    const QString folder = EngineHost::current().BackupFolder();
    if (folder.isEmpty())
        return std::nullopt;
    // Only absolute paths resolve: a relative one would name a file in the working directory.
    const std::optional<std::filesystem::path> host = platform::resolvePath(folder);
    // With an error code, is_directory answers false instead of throwing, so a folder that cannot
    // be examined counts as none.
    std::error_code error;
    if (!host || !host->is_absolute() || !std::filesystem::is_directory(*host, error))
        return std::nullopt;
    return fromHost(*host / FavoritesDBName.toStdString());
}

SQLite::Database openConnection(const QString& path)
{
    return SQLite::Database(QFile::encodeName(path).constData(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                            BusyTimeoutMs);
}

SQLite::Database openExisting(const QString& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(QFile::encodeName(path).constData(), error))
        throw platform::Error(platform::ErrorKind::NotFound,
                              QStringLiteral("The database is missing; it is made again at the next start"), path);
    // Without OPEN_CREATE, a file that vanishes after the check above makes the open fail instead
    // of leaving an empty database behind.
    return SQLite::Database(QFile::encodeName(path).constData(), SQLite::OPEN_READWRITE, BusyTimeoutMs);
}

SQLite::Database newSQLiteConnection()
{
    return openConnection(dbPath());
}

SQLite::Database newFavoritesSQLiteConnection()
{
    const std::optional<QString> path = FavoriteDBPath();
    if (!path)
        throw platform::Error(platform::ErrorKind::NotFound,
                              QStringLiteral("No backup folder is set for the favourites"),
                              EngineHost::current().BackupFolder(), QStringLiteral("Error_BackupFolderMissing"));
    return openExisting(*path);
}

int Get_DB_VERSION(SQLite::Database& conn)
{
    // SQLite reports 0 for a database whose user_version was never written, so a new file reads as
    // version 0.
    return conn.execAndGet("pragma user_version;").getInt();
}

void Set_DB_VERSION(SQLite::Database& conn)
{
    conn.exec(QStringLiteral("pragma user_version = %1;").arg(DB_VERSION).toStdString());
}

QCoro::Task<int> Get_DB_VERSION_Async(std::shared_ptr<SQLite::Database> conn)
{
    // The lambda holds its own shared_ptr, so the connection outlives the work even if the caller
    // lets go of it.
    co_return co_await platform::runOnWorker({}, [conn] { return Get_DB_VERSION(*conn); });
}

QCoro::Task<int> Set_DB_VERSION_Async(std::shared_ptr<SQLite::Database> conn)
{
    co_return co_await platform::runOnWorker(
        {}, [conn] { return conn->exec(QStringLiteral("pragma user_version = %1;").arg(DB_VERSION).toStdString()); });
}

bool IsDamaged(SQLite::Database& conn)
{
    try {
        SQLite::Statement check(conn, "pragma quick_check;");
        // A sound database yields the single row "ok"; otherwise the rows describe problems, so
        // the first row decides. No row at all counts as damage.
        return !check.executeStep() || check.getColumn(0).getString() != "ok";
    } catch (const SQLite::Exception& error) {
        // A file that is no database throws while the check is prepared or stepped, and this turns
        // that into an answer.
        if (isDamageCode(error.getErrorCode()) || isDamageCode(error.getExtendedErrorCode()))
            return true;
        throw;
    }
}

platform::Error DamagedError(const QString& path)
{
    return platform::Error(platform::ErrorKind::Corrupt, QStringLiteral("The database is damaged"), path,
                           QStringLiteral("Error_FavoritesDamaged"));
}

QCoro::Task<void> SQLiteConnectionAction(QString dbPath, std::function<void(SQLite::Database&)> action,
                                         std::stop_token _cancellationToken)
{
    co_await SQLiteConnectionFunc<bool>(
        std::move(dbPath),
        [action = std::move(action)](SQLite::Database& conn) {
            // The bool only gives SQLiteConnectionFunc a value to carry; the co_await above drops
            // it.
            action(conn);
            return true;
        },
        std::move(_cancellationToken));
}

QCoro::Task<void> SQLiteConnectionAction(std::function<void(SQLite::Database&)> action,
                                         std::stop_token _cancellationToken)
{
    // This is no coroutine: dbPath() runs at once on the calling thread, and an error from it
    // reaches the caller directly, not through the task.
    return SQLiteConnectionAction(dbPath(), std::move(action), std::move(_cancellationToken));
}

} // namespace Karvello::dbHelper
