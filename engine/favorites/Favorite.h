#pragma once

#include "engine/AppInfoCached.h"
#include "engine/PropertyChanged.h"

#include "platform/Storage.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Karvello {

class Favorite;
using FavoritePtr = std::shared_ptr<Favorite>;

// An application the user marked: one row of the table Favorite of "Favorites.db" in the backup folder,
// kept when the application is no longer installed. The family name is the row's key; keys compare as
// SQLite compares text, exactly.
class Favorite {
public:
    Favorite() = default;

    PropertyChanged& propertyChanged() { return m_propertyChanged; }

    // Stored and exported. A null string or array stands for an absent one.
    const QString& DisplayName() const { return m_displayName; }
    void setDisplayName(QString value) { m_displayName = std::move(value); }
    const QString& FamilyName() const { return m_familyName; }
    void setFamilyName(QString value) { m_familyName = std::move(value); }
    // The application's logo image bytes.
    const QByteArray& Logo() const { return m_logo; }
    void setLogo(QByteArray value) { m_logo = std::move(value); }
    // Neither stored nor exported: whether the application is installed now. Notifies "IsInstalled".
    std::optional<bool> IsInstalled() const { return m_isInstalled; }
    void setIsInstalled(std::optional<bool> value) { Set(m_isInstalled, value, QStringLiteral("IsInstalled")); }

    template <typename T, typename U> void Set(T& storage, U&& value, const QString& propertyName)
    {
        m_propertyChanged.set(storage, std::forward<U>(value), propertyName);
    }
    void OnPropertyChanged(const QString& propertyName) { m_propertyChanged.raise(propertyName); }

    // Marks (isFav) or unmarks each favourite in "Favorites.db" and sets IsFavorite of its cache row,
    // when there is one, in one transaction on each database; then sets the application list's reload
    // flag. Blocking; errors reach the caller. The favourites are committed first: a failure in the cache
    // after that leaves its flags behind until the list's next reload recomputes them.
    static void ChangeFavoriteInDB(std::span<const FavoritePtr> favs, bool isFav);
    // The same for the interface thread, on a worker with copies of the favourites.
    static QCoro::Task<void> ChangeFavoriteInDBAsync(std::vector<FavoritePtr> favs, bool isFav);

    // Sets IsInstalled of each favourite with a family name: whether a Main or Xap package has that
    // family name ignoring case, braces around it taken off. Lists the packages once. Blocking.
    static void RefreshIsInstalled(std::span<const FavoritePtr> favorites);
    // IsInstalled from the package of this family name (ignoring case, braces kept); returns it. Blocking.
    bool RefreshIsInstalled();
    // The same for the interface thread: the lookup on a worker, IsInstalled set on the caller's thread.
    static QCoro::Task<bool> RefreshIsInstalledAsync(FavoritePtr favorite);
    // Reads every row, checks them, writes them back in one transaction; the rows do not change.
    static void RefreshIsInstalledInDB();

    static FavoritePtr FromAppInfoCached(const AppInfoCached& aic);

    // The store page of the application: "ms-windows-store://pdp/?PhoneAppId=" with the family name
    // out of its braces, or its part before the first "_" when it holds a "-"; else "?PFN=" with the
    // family name. Lower case; the value is percent-encoded, so that nothing in it changes the address.
    QUrl StoreLink() const;
    // Hands the store link to the launcher; its answer.
    QCoro::Task<bool> GoToStore() const;

    // Writes favs as an indented JSON array of {"DisplayName", "FamilyName", "Logo" (Base64 or null)}
    // in place of jsonFile through the safe-write routine, behind the busy overlay ("Exporting...").
    // On failure the file stays as it was and the error, naming it, reaches the caller.
    static QCoro::Task<void> Export(std::vector<FavoritePtr> favs, platform::StorageFile jsonFile);
    // Reads such a file into "Favorites.db" behind the busy overlay ("Importing..."): with ClearCurrent
    // in place of every favourite, else over those of the same family names (of two, the later stays).
    // Then recomputes the cache's favourite flags. One transaction: a file that is not JSON, is not an
    // array of objects with a text FamilyName, holds null or bad Base64, or fails in the database
    // leaves the favourites as they were, with a platform::Error naming the file.
    static QCoro::Task<void> Import(platform::StorageFile jsonFile, bool ClearCurrent);

private:
    PropertyChanged m_propertyChanged;
    QString m_displayName;
    QString m_familyName;
    QByteArray m_logo;
    std::optional<bool> m_isInstalled;
};

} // namespace Karvello
