// The favourites' refresh from "Favorites.db", with whether each application is installed now.
#include "FavoritesPageViewModel.h"

#include "ui/SettingsService.h"

#include "engine/Databases.h"
#include "engine/ErrorText.h"
#include "engine/StatusBar.h"
#include "engine/favorites/FavoriteRows.h"
#include "engine/favorites/FavoritesConnection.h"

#include "library/culture/CultureHelper.h"

#include "platform/Worker.h"

#include <QPointer>

#include <exception>

namespace Karvello::Ui {

using OrvHelper::CultureHelper::L;

namespace {
struct Loaded {
    std::shared_ptr<FavoritesPageViewModel::Groups> groups;
    int count = 0;
};

// On the worker: every favourite with whether it is installed now, those installed left out for the
// not-installed view, grouped.
Loaded readGrouped(const QString& path, bool notInstalledOnly)
{
    std::vector<FavoritePtr> favorites;
    try {
        SQLite::Database favConn = Favorites::openFavorites(path);
        favorites = FavoriteRows::ReadAll(favConn);
    } catch (const SQLite::Exception& error) {
        throw platform::Error(platform::ErrorKind::Io,
                              QStringLiteral("The favourites cannot be read: ") + QString::fromUtf8(error.what()), path,
                              Helper::DatabaseReason(error.getErrorCode()));
    }
    Favorite::RefreshIsInstalled(favorites);
    if (notInstalledOnly)
        std::erase_if(favorites, [](const FavoritePtr& fav) { return fav->IsInstalled().value_or(false); });
    return {FavoritesPageViewModel::Lists::grouped(favorites), int(favorites.size())};
}

} // namespace

QCoro::Task<> FavoritesPageViewModel::RefreshList()
{
    if (IsRefreshing())
        co_return;
    std::optional<kit::ScopedFlag> refreshing(holdRefreshing());
    const QPointer<FavoritesPageViewModel> self(this);
    co_await Helper::StatusBar_ProgressIndicator_Visible(true, L(QStringLiteral("Loading")));
    if (!self)
        co_return;
    Loaded loaded;
    std::exception_ptr error;
    try {
        // Without a folder that is there, the favourites are missing as every page words it.
        const std::optional<QString> path = dbHelper::FavoriteDBPath();
        if (!path)
            throw SettingsService::Instance().BackupFolderMissing();
        loaded = co_await platform::runOnWorker({}, [path = *path, notInstalledOnly = m_showNotInstalledOnly] {
            return readGrouped(path, notInstalledOnly);
        });
    } catch (...) {
        error = std::current_exception();
    }
    if (!self)
        co_return;
    if (error) {
        // The list shown stays as it was.
        refreshing.reset();
        co_await Helper::StatusBar_ProgressIndicator_Visible(false, QString());
        std::rethrow_exception(error);
    }
    // Everything the list shows is in place once the flag falls.
    showList(m_lists, loaded.groups, loaded.count);
    update(m_showNoFavorites, loaded.count == 0, &FavoritesPageViewModel::ShowNoFavoritesChanged);
    refreshing.reset();
    co_await Helper::StatusBar_ProgressIndicator_Visible(false, QString());
}

} // namespace Karvello::Ui
