// The rebuild: the table emptied, then a row for every package.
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

void _addPackagesToDatabase(SQLite::Database& con, const CacheFiles& files,
                            const BeforeBeginTransaction& beforeBeginTransaction, const InsertAction& InsertAction,
                            std::stop_token cancellationToken, const CacheProgress& progress,
                            bool SkipCachedSameVersion, const CacheRowCallback& onAdd, const QString& WorkingText)
{
    report(progress, text(QStringLiteral("GettingPackages")));
    const std::vector<platform::Package> packages = GetInstalledPackages(true);
    const int count = int(packages.size());
    int prog = 0;
    if (beforeBeginTransaction)
        beforeBeginTransaction(packages);

    if (!cancellationToken.stop_requested()) {
        report(progress, workingText(WorkingText));
        SQLite::Transaction transaction(con);
        const QString format = text(QStringLiteral("AddedPackageFormat"));
        const QSet<QString> cached = SkipCachedSameVersion ? CacheRows::ReadFullNames(con) : QSet<QString>();
        for (const platform::Package& package : packages) {
            if (cancellationToken.stop_requested())
                break;
            std::shared_ptr<AppInfoCached> row;
            if (!IsCurrentPackage(package, files.ownFamilyName) && !cached.contains(package.id.fullName))
                row = GetAppInfoCached(package);
            if (row) {
                InsertAction(con, *row);
                call(onAdd, row);
            }
            ++prog;
            if (row)
                report(progress, OrvHelper::formatText(format, {row->DisplayName()}), prog, count);
        }
        transaction.commit();
    }
    reportEnd(progress, cancellationToken.stop_requested(), prog, count);
}

void Rebuild(const CacheFiles& files, const CacheReports& reports, const QString& WorkingText,
             std::stop_token cancellationToken)
{
    // Read before anything is emptied: without them the rebuild fails and the rows stay.
    const QSet<QString> favorites = files.readFavorites();
    SQLite::Database cache = dbHelper::openConnection(files.cache);
    report(reports.progress, text(QStringLiteral("ClearingCache")));
    CacheRows::DeleteAll(cache);
    if (cancellationToken.stop_requested()) {
        report(reports.progress, text(QStringLiteral("OperationCanceled")));
        return;
    }
    CacheRows::Writer rows(cache);
    const InsertAction insert = [&](SQLite::Database&, AppInfoCached& row) {
        row.setIsFavorite(FavoriteRows::Contains(favorites, row.FamilyName()));
        rows.InsertOrReplace(row);
    };
    _addPackagesToDatabase(cache, files, {}, insert, cancellationToken, reports.progress, false, {}, WorkingText);
}

void RebuildNoProgress(const CacheFiles& files, std::stop_token cancellationToken)
{
    const std::vector<platform::Package> packages = GetInstalledPackages(true);
    SQLite::Database cache = dbHelper::openConnection(files.cache);
    const QSet<QString> favorites = files.readFavorites();
    // The emptying joins the transaction, so that a failure leaves the rows as they were.
    SQLite::Transaction transaction(cache);
    CacheRows::DeleteAll(cache);
    CacheRows::Writer rows(cache);
    for (const platform::Package& package : packages) {
        if (cancellationToken.stop_requested())
            break;
        if (IsCurrentPackage(package, files.ownFamilyName))
            continue;
        if (const std::shared_ptr<AppInfoCached> row = GetAppInfoCached(package)) {
            row->setIsFavorite(FavoriteRows::Contains(favorites, row->FamilyName()));
            rows.InsertOrReplace(*row);
        }
    }
    transaction.commit();
}

void Clear(const CacheFiles& files)
{
    SQLite::Database cache = dbHelper::openConnection(files.cache);
    CacheRows::DeleteAll(cache);
}

} // namespace Karvello::KarvelloHelper::CacheSteps
