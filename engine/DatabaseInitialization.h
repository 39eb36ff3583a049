#pragma once

#include "platform/Error.h"

#include <QCoro/QCoroTask>

#include <SQLiteCpp/Database.h>

#include <filesystem>
#include <optional>

// When and how the two databases are made ready. A damaged "Cache.db" is only a cache: it is made
// anew. A damaged "Favorites.db" holds the user's choices: it is reported and never written.
namespace Karvello::dbHelper {

// True when "Cache.db" is missing or damaged, when "Favorites.db" is missing from the backup folder
// (so always while there is none), or when the cache's version is not DB_VERSION.
bool DB_Initialize_Required();
bool DB_Initialize_Required(SQLite::Database& con);

// Creates the cache's table and, when the backup folder exists, the favourites' table, and sets both
// versions. A favourites database that is damaged or cannot be opened is left as it is and its error
// returned, so that the application still starts; the cache's own errors are thrown.
std::optional<platform::Error> InitializeDB(SQLite::Database& con);
// On a worker, on "Cache.db", which is made anew first when damaged.
QCoro::Task<std::optional<platform::Error>> InitializeDBAsync();

// The favourites' table and version in the backup folder (InitializeFavoritesDBAsync: the folder of the
// interface's backup-folder setting; nothing without one). Throws platform::Error (Corrupt) for a
// damaged database, untouched.
void InitializeFavoritesDB();
// Why the favourites database that a folder holds keeps the folder from being taken as the backup
// folder, asked before it is taken and without a write: damaged, or not to be opened. None when the
// folder holds none, or one that is sound (a missing table is made when the folder is taken).
std::optional<platform::Error> FavoritesDBProblem(const std::filesystem::path& folder);
QCoro::Task<void> InitializeFavoritesDBAsync();

} // namespace Karvello::dbHelper
