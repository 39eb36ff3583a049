#include "CacheSteps.h"

#include "engine/Databases.h"
#include "engine/favorites/FavoriteRows.h"
#include "engine/favorites/FavoritesConnection.h"

#include "platform/packages/PackageManager.h"

namespace Karvello::KarvelloHelper::CacheSteps {

CacheFiles CacheFiles::current()
{
    return {dbHelper::dbPath(), dbHelper::FavoriteDBPath(), platform::PackageManager::currentPackage().id.familyName};
}

SQLite::Database CacheFiles::openFavorites() const
{
    return Favorites::openFavorites(favorites);
}

QSet<QString> CacheFiles::readFavorites() const
{
    SQLite::Database favConn = openFavorites();
    return FavoriteRows::ReadLowerFamilyNames(favConn);
}

} // namespace Karvello::KarvelloHelper::CacheSteps
