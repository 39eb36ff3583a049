// What the favourites page's commands of a selection do with favourites: their flags, and the backup
// of the installed ones into a collection.
#include "CollectionBackupRun.h"
#include "FavoritesPageViewModel.h"

#include <QPointer>

#include <algorithm>

namespace Karvello::Ui {

QCoro::Task<> FavoritesPageViewModel::ChangeFavorites(std::vector<Record> favorites, bool isFavorite)
{
    if (favorites.empty())
        co_return;
    const QPointer<FavoritesPageViewModel> self(this);
    co_await Favorite::ChangeFavoriteInDBAsync(favorites, isFavorite);
    if (!self || isFavorite)
        co_return;
    // The list shows what the database holds now.
    const int removed = m_lists.remove(favorites);
    setAppsCount(AppsCount() - removed);
    update(m_showNoFavorites, AppsCount() == 0, &FavoritesPageViewModel::ShowNoFavoritesChanged);
    refilter();
}

QCoro::Task<> FavoritesPageViewModel::changeFavorites(Rows rows, bool isFavorite)
{
    return ChangeFavorites(m_lists.recordsAt(rows.model, rows.rows), isFavorite);
}

QCoro::Task<> FavoritesPageViewModel::BackupApps(std::vector<Record> favs)
{
    if (IsRefreshing())
        co_return;
    co_await CollectionBackupRun::BackupFavorites(std::move(favs));
}

QCoro::Task<> FavoritesPageViewModel::backup(Rows rows)
{
    return BackupApps(m_lists.recordsAt(rows.model, rows.rows));
}

bool FavoritesPageViewModel::canBackup(const Rows& rows) const
{
    const std::vector<Record> favorites = m_lists.recordsAt(rows.model, rows.rows);
    return !IsRefreshing() && std::any_of(favorites.begin(), favorites.end(),
                                          [](const Record& fav) { return fav->IsInstalled().value_or(false); });
}

} // namespace Karvello::Ui
