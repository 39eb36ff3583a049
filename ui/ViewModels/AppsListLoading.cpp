// The application list's reload from the cache database and its refresh against the installed
// packages, which edits the shown groups record by record.
#include "AppsListPageModel.h"
#include "GroupedListRules.h"

#include "engine/Databases.h"
#include "engine/StatusBar.h"
#include "engine/cache/AppCache.h"
#include "engine/cache/CacheRows.h"
#include "engine/favorites/FavoritesConnection.h"

#include "library/collections/CollectionHelper.h"
#include "library/culture/CultureHelper.h"

#include <QPointer>

#include <exception>

namespace Karvello::Ui {

namespace {
struct Loaded {
    std::shared_ptr<AppsListPageModel::Groups> groups;
    int count = 0;
};

// On the worker: the favourite flags of the cache brought up to date from the favourites first, so
// that the rows read carry them; then every row, grouped. Without a backup folder there are no
// favourites to read and the flags stay as stored.
Loaded readGrouped(SQLite::Database& cache, const std::optional<QString>& favoritesPath)
{
    if (favoritesPath) {
        SQLite::Database favorites = Favorites::openFavorites(favoritesPath);
        AppInfoCached::RefreshCachedIsFavorite(cache, favorites);
    }
    const std::vector<AppsListPageModel::Record> rows = CacheRows::ReadAll(cache);
    return {AppsListPageModel::Lists::grouped(rows), int(rows.size())};
}

bool isCancellation(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const platform::OperationCanceledError&) {
        return true;
    } catch (...) {
        return false;
    }
}
} // namespace

QCoro::Task<> AppsListPageModel::ReloadItems(bool _refreshCache)
{
    ReloadItemsFromCashe = false;
    if (m_isLoadingItems)
        co_return;
    setIsLoadingItems(true);
    setIsRefreshingCache(true);
    const Source source = std::make_shared<std::stop_source>();
    ReloadItems_CancellationSource = source;
    const QPointer<AppsListPageModel> self(this);

    co_await Helper::StatusBar_ProgressIndicator_Visible(
        true, OrvHelper::CultureHelper::GetLocalizedString(QStringLiteral("Loading"), QStringLiteral("Loading...")));
    if (!self)
        co_return;
    const std::optional<QString> favoritesPath = dbHelper::FavoriteDBPath();
    Loaded loaded;
    std::exception_ptr error;
    try {
        loaded = co_await dbHelper::SQLiteConnectionFunc<Loaded>(
            dbHelper::dbPath(), [favoritesPath](SQLite::Database& cache) { return readGrouped(cache, favoritesPath); },
            source->get_token());
    } catch (...) {
        error = std::current_exception();
    }
    if (!self)
        co_return;
    const bool current = ReloadItems_CancellationSource == source;
    if (error || source->stop_requested()) {
        // A newer run owns the flags and the indicator by now; a cancelled run ends quietly.
        if (current) {
            setIsLoadingItems(false);
            setIsRefreshingCache(false);
            co_await Helper::StatusBar_ProgressIndicator_Visible(false, QString());
        }
        if (error && !isCancellation(error) && !source->stop_requested())
            std::rethrow_exception(error);
        co_return;
    }

    showList(m_lists, loaded.groups ? loaded.groups : std::make_shared<Groups>(), loaded.count);
    co_await Helper::StatusBar_ProgressIndicator_Visible(false, QString());
    if (!self)
        co_return;
    setIsLoadingItems(false);
    // The refresh that follows sets it again.
    m_isRefreshingCache = false;
    if (_refreshCache)
        co_await RefreshCache();
}

QCoro::Task<> AppsListPageModel::RefreshCache()
{
    if (m_isRefreshingCache)
        co_return;
    setIsRefreshingCache(true);
    RefreshCacheCanceld = false;
    ReloadItemsFromCashe = false;
    if (!hasList()) {
        // A reload first; it runs this refresh again at its end.
        ReloadItemsCommand()->Execute();
        co_return;
    }
    const Source source = std::make_shared<std::stop_source>();
    RefreshCache_CancellationSource = source;
    const QPointer<AppsListPageModel> self(this);
    const auto onDelete = [self](const Record& app) {
        if (self)
            self->removeReported(app);
    };
    const auto onAdd = [self](const Record& app) {
        if (self)
            self->addReported(app);
    };

    std::exception_ptr error;
    try {
        co_await KarvelloHelper::Cache_Update_UI_StatusBar_ProgressIndicator(onDelete, onAdd, source->get_token());
    } catch (...) {
        error = std::current_exception();
    }
    if (!self)
        co_return;
    if (RefreshCache_CancellationSource == source) {
        // The list shows the changes already.
        ReloadItemsFromCashe = false;
        setIsRefreshingCache(false);
        RefreshCacheCanceld = source->stop_requested();
    }
    if (error && !isCancellation(error))
        std::rethrow_exception(error);
}

void AppsListPageModel::removeReported(const Record& record)
{
    if (!hasList() || !record)
        return;
    // The count follows the records the list holds.
    if (m_lists.remove({record}) > 0)
        setAppsCount(AppsCount() - 1);
}

void AppsListPageModel::addReported(const Record& record)
{
    if (!hasList() || !record)
        return;
    // One record per family name, as the cache holds one row per family name: an addition that a
    // cancelled run reported too takes the place of the one shown.
    removeReported(record);
    OrvHelper::CollectionHelper::AddItemToGroupSorted(
        *m_lists.groups(), GroupedListRules::groupOf(record->DisplayName()), record, 0, {},
        GroupedListRules::ItemComparer<AppInfoCached>(), GroupedListRules::GroupComparer<AppInfoCached>());
    setAppsCount(AppsCount() + 1);
    // The flat list of an applied filter shows the new record where it matches.
    refilter();
}

} // namespace Karvello::Ui
