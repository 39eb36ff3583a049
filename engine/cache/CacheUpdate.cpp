// The update: rows of versions no longer installed go, rows for new versions come.
#include "CacheReporting.h"
#include "CacheRows.h"
#include "CacheSteps.h"

#include "engine/AppInformation.h"
#include "engine/Databases.h"
#include "engine/Packages.h"
#include "engine/favorites/FavoriteRows.h"

#include "library/culture/FormatText.h"

#include <SQLiteCpp/Transaction.h>

namespace Karvello::KarvelloHelper::CacheSteps {

using namespace CacheReporting;

namespace {

QSet<QString> fullNames(const std::vector<platform::Package>& packages)
{
    QSet<QString> names;
    names.reserve(qsizetype(packages.size()));
    for (const platform::Package& package : packages)
        names.insert(package.id.fullName);
    return names;
}

// Deletes the rows whose full name is not listed, in table order, until the token is set; onDelete
// gets each. The full names of the rows kept.
QSet<QString> removeMissing(SQLite::Database& cache, const QSet<QString>& listed, const CacheRowCallback& onDelete,
                            const std::stop_token& token)
{
    QSet<QString> kept;
    CacheRows::Writer rows(cache);
    for (const std::shared_ptr<AppInfoCached>& row : CacheRows::ReadAll(cache)) {
        if (token.stop_requested())
            break;
        if (listed.contains(row->FullName())) {
            kept.insert(row->FullName());
        } else {
            rows.Delete(row->FamilyName());
            call(onDelete, row);
        }
    }
    return kept;
}

} // namespace

void Update(const CacheFiles& files, const CacheReports& reports, const QString& WorkingText,
            std::stop_token cancellationToken)
{
    report(reports.progress, text(QStringLiteral("GettingPackages")));
    const std::vector<platform::Package> packages = GetInstalledPackages(true);
    const int count = int(packages.size());
    int prog = 0;
    SQLite::Database cache = dbHelper::openConnection(files.cache);
    // Read before anything is removed: without them the update fails and the rows stay.
    const QSet<QString> favorites = files.readFavorites();

    report(reports.progress, text(QStringLiteral("DeletingMissingPackage")));
    QSet<QString> kept;
    {
        SQLite::Transaction removal(cache);
        kept = removeMissing(cache, fullNames(packages), reports.onDelete, cancellationToken);
        removal.commit();
    }

    if (!cancellationToken.stop_requested()) {
        report(reports.progress, workingText(WorkingText));
        SQLite::Transaction addition(cache);
        const QString format = text(QStringLiteral("AddedPackageFormat"));
        CacheRows::Writer rows(cache);
        for (const platform::Package& package : packages) {
            if (cancellationToken.stop_requested())
                break;
            std::shared_ptr<AppInfoCached> row;
            if (!IsCurrentPackage(package, files.ownFamilyName) && !kept.contains(package.id.fullName))
                row = GetAppInfoCached(package);
            if (row) {
                row->setIsFavorite(FavoriteRows::Contains(favorites, row->FamilyName()));
                rows.Insert(*row);
                call(reports.onAdd, row);
            }
            ++prog;
            if (row)
                report(reports.progress, OrvHelper::formatText(format, {row->DisplayName()}), prog, count);
        }
        addition.commit();
    }
    reportEnd(reports.progress, cancellationToken.stop_requested(), prog, count);
}

void UpdateNoProgress(const CacheFiles& files, std::stop_token cancellationToken)
{
    const std::vector<platform::Package> packages = GetInstalledPackages(true);
    SQLite::Database cache = dbHelper::openConnection(files.cache);
    SQLite::Transaction transaction(cache);
    const QSet<QString> kept = removeMissing(cache, fullNames(packages), {}, cancellationToken);
    if (!cancellationToken.stop_requested()) {
        const QSet<QString> favorites = files.readFavorites();
        CacheRows::Writer rows(cache);
        for (const platform::Package& package : packages) {
            if (cancellationToken.stop_requested())
                break;
            if (IsCurrentPackage(package, files.ownFamilyName) || kept.contains(package.id.fullName))
                continue;
            if (const std::shared_ptr<AppInfoCached> row = GetAppInfoCached(package)) {
                row->setIsFavorite(FavoriteRows::Contains(favorites, row->FamilyName()));
                rows.InsertOrReplace(*row);
            }
        }
    }
    transaction.commit();
}

} // namespace Karvello::KarvelloHelper::CacheSteps
