#pragma once

#include "platform/Error.h"
#include "platform/Worker.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <SQLiteCpp/Database.h>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

// The two databases: the application cache "Cache.db" in the local cache folder and the favourites
// "Favorites.db" in the backup folder. Every connection serves one operation and is closed at its end;
// it waits up to BusyTimeoutMs for a database that another connection holds before it fails.
namespace Karvello::dbHelper {

inline constexpr int DB_VERSION = 3;
inline const QString dbName = QStringLiteral("Cache.db");
inline const QString FavoritesDBName = QStringLiteral("Favorites.db");
inline constexpr int BusyTimeoutMs = 5000;

// The host path of "Cache.db"; the cache folder is created when missing.
QString dbPath();
// The host path of "Favorites.db" in the backup folder; none while the "BackupFolder" setting names no
// existing folder by an absolute path, so the file never lands in the working directory.
std::optional<QString> FavoriteDBPath();

// A connection for reading and writing, creating the file when missing. Throws SQLite::Exception.
SQLite::Database openConnection(const QString& path);
// The same for a database that exists: a missing file is platform::Error (NotFound), and is not made,
// for a file made anew would lack its tables. Only initialisation makes "Favorites.db".
SQLite::Database openExisting(const QString& path);
SQLite::Database newSQLiteConnection();
// An existing "Favorites.db", as openExisting; throws platform::Error (NotFound) when there is no
// usable backup folder.
SQLite::Database newFavoritesSQLiteConnection();

// "pragma user_version;".
int Get_DB_VERSION(SQLite::Database& conn);
// Writes DB_VERSION into user_version.
void Set_DB_VERSION(SQLite::Database& conn);
// The same on a worker, for a connection shared with the caller, who must not use it until the task
// ends: the value read; the number of rows the statement reports changed.
QCoro::Task<int> Get_DB_VERSION_Async(std::shared_ptr<SQLite::Database> conn);
QCoro::Task<int> Set_DB_VERSION_Async(std::shared_ptr<SQLite::Database> conn);

// Whether the connection's file does not read as a sound database (not one at all, or a failed quick
// check). Other errors, a busy database for one, are thrown.
bool IsDamaged(SQLite::Database& conn);
// The error for a damaged database at path.
platform::Error DamagedError(const QString& path);

// On a worker: opens a connection to dbPath ("Cache.db" in the forms without it), runs the action and
// closes it. A token set before the work starts cancels the task; the action itself is not interrupted.
QCoro::Task<void> SQLiteConnectionAction(QString dbPath, std::function<void(SQLite::Database&)> action,
                                         std::stop_token _cancellationToken);
QCoro::Task<void> SQLiteConnectionAction(std::function<void(SQLite::Database&)> action,
                                         std::stop_token _cancellationToken);

template <typename T>
QCoro::Task<T> SQLiteConnectionFunc(QString dbPath, std::function<T(SQLite::Database&)> func,
                                    std::stop_token _cancellationToken)
{
    co_return co_await platform::runOnWorker(_cancellationToken, [dbPath, func, _cancellationToken]() -> T {
        if (_cancellationToken.stop_requested())
            throw platform::OperationCanceledError();
        SQLite::Database conn = openConnection(dbPath);
        return func(conn);
    });
}

template <typename T>
QCoro::Task<T> SQLiteConnectionFunc(std::function<T(SQLite::Database&)> func, std::stop_token _cancellationToken)
{
    return SQLiteConnectionFunc<T>(dbPath(), std::move(func), std::move(_cancellationToken));
}

} // namespace Karvello::dbHelper
