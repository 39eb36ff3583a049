// The favourite flag of an application record, in "Favorites.db" and as the cache's copy.
#include "engine/AppInfoCached.h"

#include "FavoriteRows.h"
#include "FavoritesConnection.h"

#include "engine/Databases.h"
#include "engine/EngineHost.h"
#include "engine/cache/CacheRows.h"

#include "platform/Worker.h"

#include <SQLiteCpp/Transaction.h>

#include <nlohmann/json.hpp>

namespace Karvello {

namespace {

// The favourites' family names by their lower case, read in one query for a batch and kept in step
// with what it writes, so that each record finds the row a lookup of its own would find.
class FavoriteIndex {
public:
    explicit FavoriteIndex(SQLite::Database& favConn)
        : m_rows(favConn),
          m_stored(FavoriteRows::ReadFamilyNamesByLower(favConn))
    {}

    bool contains(const QString& familyName) const
    {
        const auto stored = m_stored.constFind(FavoriteRows::LowerFamilyName(familyName));
        return stored != m_stored.cend() && !stored->isEmpty();
    }

    // The record's first row deleted, or updated with its display name and logo, or a new one added.
    void write(const AppInfoCached& app, bool isFav)
    {
        const QString lower = FavoriteRows::LowerFamilyName(app.FamilyName());
        const auto stored = m_stored.find(lower);
        const bool found = stored != m_stored.end() && !stored->isEmpty();
        if (!isFav) {
            if (found)
                m_rows.Delete(stored->takeFirst());
        } else if (found) {
            m_rows.Update(stored->first(), app.DisplayName(), app.Logo());
        } else {
            m_rows.Insert(app.DisplayName(), app.FamilyName(), app.Logo());
            m_stored[lower].append(app.FamilyName());
        }
    }

private:
    FavoriteRows::Writer m_rows;
    QHash<QString, QStringList> m_stored;
};

std::vector<std::shared_ptr<AppInfoCached>> copies(const std::vector<std::shared_ptr<AppInfoCached>>& apps)
{
    std::vector<std::shared_ptr<AppInfoCached>> copied;
    copied.reserve(apps.size());
    for (const std::shared_ptr<AppInfoCached>& app : apps) {
        if (app)
            copied.push_back(std::make_shared<AppInfoCached>(*app));
    }
    return copied;
}

} // namespace

bool AppInfoCached::GetIsFavorite(SQLite::Database& favConn)
{
    setIsFavorite(FavoriteIndex(favConn).contains(FamilyName()));
    return IsFavorite().value_or(false);
}

bool AppInfoCached::GetIsFavorite()
{
    SQLite::Database favConn = dbHelper::newFavoritesSQLiteConnection();
    return GetIsFavorite(favConn);
}

void AppInfoCached::SetIsFavorite(SQLite::Database& favCon, bool _isFav, bool changeProperty)
{
    FavoriteIndex(favCon).write(*this, _isFav);
    if (changeProperty)
        setIsFavorite(_isFav);
}

void AppInfoCached::SetIsFavorite(bool _isFav, bool changeProperty)
{
    SQLite::Database favCon = dbHelper::newFavoritesSQLiteConnection();
    SetIsFavorite(favCon, _isFav, changeProperty);
}

void AppInfoCached::SetIsFavorite()
{
    SetIsFavorite(IsFavorite().value_or(false), true);
}

void AppInfoCached::ToggleIsFavorite()
{
    SQLite::Database con = dbHelper::newFavoritesSQLiteConnection();
    ToggleIsFavorite(con);
}

void AppInfoCached::ToggleIsFavorite(SQLite::Database& con)
{
    SetIsFavorite(con, !IsFavorite().value_or(false), true);
}

void AppInfoCached::ChangeIsFavoriteInDB(std::span<const std::shared_ptr<AppInfoCached>> apps, bool isFav,
                                         bool changeProperty)
{
    SQLite::Database cachConn = dbHelper::newSQLiteConnection();
    SQLite::Database favConn = dbHelper::newFavoritesSQLiteConnection();
    ChangeIsFavoriteInDB(cachConn, favConn, apps, isFav, changeProperty);
}

void AppInfoCached::ChangeIsFavoriteInDB(SQLite::Database& cachConn, SQLite::Database& favConn,
                                         std::span<const std::shared_ptr<AppInfoCached>> apps, bool isFav,
                                         bool changeProperty)
{
    SQLite::Transaction cacheTransaction(cachConn);
    SQLite::Transaction favoritesTransaction(favConn);
    FavoriteIndex favorites(favConn);
    CacheRows::Writer cache(cachConn);
    for (const std::shared_ptr<AppInfoCached>& app : apps) {
        if (!app)
            continue;
        favorites.write(*app, isFav);
        if (changeProperty)
            app->setIsFavorite(isFav);
        // The row takes the flag just written, whether or not the record's own follows it.
        cache.Update(*app, isFav);
    }
    favoritesTransaction.commit();
    cacheTransaction.commit();
}

QCoro::Task<void> AppInfoCached::ChangeIsFavoriteInDBAsync(std::vector<std::shared_ptr<AppInfoCached>> apps, bool isFav,
                                                           bool changeProperty)
{
    co_await platform::runOnWorker(
        {}, [copied = copies(apps), cachePath = dbHelper::dbPath(), favoritesPath = dbHelper::FavoriteDBPath(), isFav] {
            SQLite::Database cachConn = dbHelper::openConnection(cachePath);
            SQLite::Database favConn = Favorites::openFavorites(favoritesPath);
            ChangeIsFavoriteInDB(cachConn, favConn, copied, isFav, false);
        });
    if (!changeProperty)
        co_return;
    for (const std::shared_ptr<AppInfoCached>& app : apps) {
        if (app)
            app->setIsFavorite(isFav);
    }
}

void AppInfoCached::RefreshCachedIsFavorite(SQLite::Database& cachConn, SQLite::Database& favConn)
{
    // One statement for the whole table: the favourites' lower-case names go in as one bound array.
    nlohmann::json names = nlohmann::json::array();
    for (const QString& name : FavoriteRows::ReadLowerFamilyNames(favConn))
        names.push_back(name.toStdString());

    SQLite::Transaction transaction(cachConn);
    SQLite::Statement update(cachConn, "update AppInfoCached set IsFavorite = "
                                       "(lower(FamilyName) in (select value from json_each(?1)))");
    update.bind(1, names.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    update.exec();
    transaction.commit();
    EngineHost::current().setReloadItemsFromCashe(true);
}

void AppInfoCached::RefreshCachedIsFavorite(SQLite::Database& favConn)
{
    SQLite::Database cachConn = dbHelper::newSQLiteConnection();
    RefreshCachedIsFavorite(cachConn, favConn);
}

void AppInfoCached::RefreshCachedIsFavorite()
{
    SQLite::Database cachConn = dbHelper::newSQLiteConnection();
    SQLite::Database favConn = dbHelper::newFavoritesSQLiteConnection();
    RefreshCachedIsFavorite(cachConn, favConn);
}

} // namespace Karvello
