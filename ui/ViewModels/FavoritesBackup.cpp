// The favourites page's backup of its selection into a backup collection.
#include "CollectionBackupRun.h"
#include "FavoritesPageViewModel.h"

#include "ui/kit/Commands.h"

#include <QPointer>

namespace Karvello::Ui {

QCoro::Task<> FavoritesPageViewModel::BackupApps(std::vector<Record> favs)
{
    if (IsRefreshing())
        co_return;
    co_await CollectionBackupRun::BackupFavorites(std::move(favs));
}

void FavoritesPageViewModel::backupSelected(ListViewSelection* selection)
{
    if (m_isPreparingBackup || !selection)
        return;
    std::vector<Record> favorites;
    for (const int row : selection->selectedRows()) {
        if (Record fav = favoriteAt(row))
            favorites.push_back(std::move(fav));
    }
    const QPointer<FavoritesPageViewModel> self(this);
    // A second press waits until the name dialog of the first is shown.
    kit::ScopedFlag preparing([self](bool on) {
        if (self)
            self->setIsPreparingBackup(on);
    });
    kit::startCommand([](std::vector<Record> favs, [[maybe_unused]] kit::ScopedFlag flag,
                         QPointer<FavoritesPageViewModel> model) -> QCoro::Task<> {
        if (model)
            co_await model->BackupApps(std::move(favs));
    }(std::move(favorites), std::move(preparing), self));
}

} // namespace Karvello::Ui
