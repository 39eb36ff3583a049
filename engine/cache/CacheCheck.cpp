// Whether the cache differs from the valid installed packages.
#include "CacheRows.h"
#include "CacheSteps.h"

#include "engine/Databases.h"
#include "engine/PackageValidity.h"
#include "engine/Packages.h"

namespace Karvello::KarvelloHelper::CacheSteps {

bool CheckForUpdate(const CacheFiles& files, std::stop_token cancellationToken)
{
    SQLite::Database cache = dbHelper::openConnection(files.cache);
    // The program's own package is left out, as the update never gives it a row.
    QSet<QString> valid;
    for (const platform::Package& package : GetValidInstalledPackagesAsync(true)) {
        if (!IsCurrentPackage(package, files.ownFamilyName))
            valid.insert(package.id.fullName);
    }
    const QSet<QString> cached = CacheRows::ReadFullNames(cache);
    for (const QString& name : valid) {
        if (cancellationToken.stop_requested())
            return false;
        if (!cached.contains(name))
            return true;
    }
    for (const QString& name : cached) {
        if (cancellationToken.stop_requested())
            return false;
        if (!valid.contains(name))
            return true;
    }
    return false;
}

} // namespace Karvello::KarvelloHelper::CacheSteps
