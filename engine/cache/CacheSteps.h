#pragma once

#include "AppCache.h"

#include "platform/packages/Package.h"

#include <QSet>

#include <SQLiteCpp/Database.h>

#include <optional>
#include <vector>

// The cache's operations as plain blocking steps, for a worker: what AppCache.h starts there. Reports
// and callbacks are called on the worker, as given. Each opens and closes its own connections.
namespace Karvello::KarvelloHelper::CacheSteps {

// What the steps work on, settled on the caller's thread.
struct CacheFiles {
    QString cache;                    // "Cache.db"
    std::optional<QString> favorites; // "Favorites.db"; none without a usable backup folder
    QString ownFamilyName;            // the program's own package, which is never cached

    // The files of the settings in force and the running application's own family name.
    static CacheFiles current();
    // A connection to the favourites; throws platform::Error (NotFound) when there are none.
    SQLite::Database openFavorites() const;
    // The favourites' family names in lower case (FavoriteRows::ReadLowerFamilyNames), read at once.
    QSet<QString> readFavorites() const;
};

struct CacheReports {
    CacheProgress progress;
    CacheRowCallback onDelete;
    CacheRowCallback onAdd;
};

void Update(const CacheFiles& files, const CacheReports& reports, const QString& WorkingText,
            std::stop_token cancellationToken);
void UpdateNoProgress(const CacheFiles& files, std::stop_token cancellationToken);
void Rebuild(const CacheFiles& files, const CacheReports& reports, const QString& WorkingText,
             std::stop_token cancellationToken);
void RebuildNoProgress(const CacheFiles& files, std::stop_token cancellationToken);
void Clear(const CacheFiles& files);
bool CheckForUpdate(const CacheFiles& files, std::stop_token cancellationToken);

using BeforeBeginTransaction = std::function<void(const std::vector<platform::Package>&)>;
using InsertAction = std::function<void(SQLite::Database&, AppInfoCached&)>;

// Lists the packages and, in one transaction on con, hands InsertAction a new record for each that is
// not the program's own (with SkipCachedSameVersion: nor a version already in the table) and whose
// record can be built; onAdd follows each. Reports as the update's addition phase does.
void _addPackagesToDatabase(SQLite::Database& con, const CacheFiles& files,
                            const BeforeBeginTransaction& beforeBeginTransaction, const InsertAction& InsertAction,
                            std::stop_token cancellationToken, const CacheProgress& progress,
                            bool SkipCachedSameVersion, const CacheRowCallback& onAdd, const QString& WorkingText);

} // namespace Karvello::KarvelloHelper::CacheSteps
