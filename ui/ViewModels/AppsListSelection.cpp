// What the application list's commands of a selection do with applications: their favourite flags
// and their backup into a collection.
#include "AppsListPageModel.h"
#include "CollectionBackupRun.h"

namespace Karvello::Ui {

QCoro::Task<> AppsListPageModel::ChangeFavorites(std::vector<Record> records, bool isFavorite)
{
    if (records.empty())
        co_return;
    co_await AppInfoCached::ChangeIsFavoriteInDBAsync(std::move(records), isFavorite, true);
}

QCoro::Task<> AppsListPageModel::changeFavorites(Rows rows, bool isFavorite)
{
    return ChangeFavorites(m_lists.recordsAt(rows.model, rows.rows), isFavorite);
}

QCoro::Task<> AppsListPageModel::BackupApps(std::vector<Record> apps)
{
    if (apps.empty())
        co_return;
    // A reload or refresh would change the list under the run.
    if (m_isRefreshingCache || m_isLoadingItems)
        cancelRuns();
    co_await CollectionBackupRun::BackupApps(std::move(apps));
}

QCoro::Task<> AppsListPageModel::backup(Rows rows)
{
    return BackupApps(m_lists.recordsAt(rows.model, rows.rows));
}

} // namespace Karvello::Ui
