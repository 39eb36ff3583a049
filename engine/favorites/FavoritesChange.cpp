// Marking and unmarking favourites from the favourites' own list, mirrored into the cache.
#include "Favorite.h"
#include "FavoriteRows.h"
#include "FavoritesConnection.h"

#include "engine/Databases.h"
#include "engine/EngineHost.h"
#include "engine/cache/SqlValues.h"

#include "platform/Worker.h"

#include <SQLiteCpp/Transaction.h>

namespace Karvello {

namespace {

// Applies the same mark to both databases, each in its own transaction. An exception before the
// commits rolls both back as the transactions are destroyed.
void change(SQLite::Database& cachConn, SQLite::Database& favConn, std::span<const FavoritePtr> favs, bool isFav)
{
    SQLite::Transaction cacheTransaction(cachConn);
    SQLite::Transaction favoritesTransaction(favConn);
    FavoriteRows::Writer favorites(favConn);
    SQLite::Statement cache(cachConn, "update AppInfoCached set IsFavorite = ?1 where FamilyName = ?2");
    for (const FavoritePtr& favorite : favs) {
        if (!favorite)
            continue;
        const QString& familyName = favorite->FamilyName();
        if (isFav) {
            // A plain insert would break the constraint on a stored name, so an existing row is
            // updated and keeps its place. A favourite listed twice is inserted first and then
            // updated.
            if (favorites.Exists(familyName))
                favorites.Update(familyName, favorite->DisplayName(), favorite->Logo());
            else
                favorites.Insert(favorite->DisplayName(), familyName, favorite->Logo());
        } else {
            favorites.Delete(familyName);
        }
        cache.bind(1, isFav ? 1 : 0);
        // The text is a temporary that ends with this line; bind copies it, so it is still there
        // when the statement runs.
        cache.bind(2, familyName.toStdString());
        SqlValues::runOnce(cache);
    }
    // The favourites go first: if this commit fails, the cache is rolled back too and shows no
    // mark that was not stored. The reload is requested only after both commits.
    favoritesTransaction.commit();
    cacheTransaction.commit();
    EngineHost::current().setReloadItemsFromCashe(true);
}

} // namespace

void Favorite::ChangeFavoriteInDB(std::span<const FavoritePtr> favs, bool isFav)
{
    SQLite::Database cachConn = dbHelper::newSQLiteConnection();
    SQLite::Database favConn = dbHelper::newFavoritesSQLiteConnection();
    change(cachConn, favConn, favs, isFav);
}

QCoro::Task<void> Favorite::ChangeFavoriteInDBAsync(std::vector<FavoritePtr> favs, bool isFav)
{
    // The records are copied before the coroutine first suspends, so the worker never reads
    // objects that the caller may be changing. Null entries are dropped here.
    std::vector<FavoritePtr> copies;
    copies.reserve(favs.size());
    for (const FavoritePtr& favorite : favs) {
        if (favorite)
            copies.push_back(std::make_shared<Favorite>(*favorite));
    }
    // Both paths are captured on the calling thread; the connections are opened, used and closed
    // within the worker's job.
    co_await platform::runOnWorker({}, [copies = std::move(copies), cachePath = dbHelper::dbPath(),
                                        favoritesPath = dbHelper::FavoriteDBPath(), isFav] {
        SQLite::Database cachConn = dbHelper::openConnection(cachePath);
        SQLite::Database favConn = Favorites::openFavorites(favoritesPath);
        change(cachConn, favConn, copies, isFav);
    });
}

} // namespace Karvello
