// Whether the favourites' applications are installed now.
#include "Favorite.h"
#include "FavoriteRows.h"

#include "engine/Databases.h"
#include "engine/Packages.h"

#include "platform/Worker.h"

#include <SQLiteCpp/Transaction.h>

namespace Karvello {

// The installed packages are listed once and put in a set, so each favourite costs one look-up
// instead of a search of its own. Both sides are case-folded, which makes the match ignore case.
// Null entries and those without a family name are skipped and keep the state they had.
void Favorite::RefreshIsInstalled(std::span<const FavoritePtr> favorites)
{
    QSet<QString> installed;
    for (const platform::Package& package : KarvelloHelper::GetInstalledPackages(true))
        installed.insert(package.id.familyName.toCaseFolded());
    for (const FavoritePtr& favorite : favorites) {
        if (!favorite || favorite->FamilyName().isEmpty())
            continue;
        favorite->setIsInstalled(
            installed.contains(KarvelloHelper::WithoutBraces(favorite->FamilyName()).toCaseFolded()));
    }
}

bool Favorite::RefreshIsInstalled()
{
    setIsInstalled(KarvelloHelper::GetPackageByFamilyName(m_familyName).has_value());
    return m_isInstalled.value_or(false);
}

QCoro::Task<bool> Favorite::RefreshIsInstalledAsync(FavoritePtr favorite)
{
    if (!favorite)
        co_return false;
    // The worker gets a copy of the name only. The record is changed after the wait, and the
    // pointer held by the coroutine keeps it alive until then.
    const bool installed = co_await platform::runOnWorker({}, [familyName = favorite->FamilyName()] {
        return KarvelloHelper::GetPackageByFamilyName(familyName).has_value();
    });
    favorite->setIsInstalled(installed);
    co_return installed;
}

void Favorite::RefreshIsInstalledInDB()
{
    SQLite::Database favConn = dbHelper::newFavoritesSQLiteConnection();
    // One transaction spans the reading and the updates, so either all rows are written back or
    // none. The names come straight from ReadAll, as the exact match in Update needs.
    SQLite::Transaction transaction(favConn);
    const std::vector<FavoritePtr> favorites = FavoriteRows::ReadAll(favConn);
    RefreshIsInstalled(favorites);
    FavoriteRows::Writer rows(favConn);
    for (const FavoritePtr& favorite : favorites)
        rows.Update(favorite->FamilyName(), favorite->DisplayName(), favorite->Logo());
    transaction.commit();
}

// Makes an independent record from the three values that a favourites row stores; the installed
// state is not set here and needs one of the refreshes above.
FavoritePtr Favorite::FromAppInfoCached(const AppInfoCached& aic)
{
    auto favorite = std::make_shared<Favorite>();
    favorite->setDisplayName(aic.DisplayName());
    favorite->setFamilyName(aic.FamilyName());
    favorite->setLogo(aic.Logo());
    return favorite;
}

} // namespace Karvello
