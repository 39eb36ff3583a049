/*
 * Turns the optional path of the favourites' database into an open connection, and reports an
 * absent path before it tries to open anything.
 */
#include "FavoritesConnection.h"

#include "engine/Databases.h"

namespace Karvello::Favorites {

SQLite::Database openFavorites(const std::optional<QString>& path)
{
    if (!path)
        throw platform::Error(platform::ErrorKind::NotFound,
                              QStringLiteral("No backup folder is set for the favourites"), dbHelper::FavoritesDBName,
                              QStringLiteral("Error_BackupFolderMissing"));
    return dbHelper::openExisting(*path);
}

} // namespace Karvello::Favorites
