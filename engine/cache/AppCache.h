#pragma once

#include "engine/AppInfoCached.h"

#include "library/progresses/ProgressInfo.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <stop_token>

// The application cache: the table AppInfoCached of "Cache.db", kept in step with the installed
// packages so that the application list need not ask for them each time. A row is an installed
// version: it stays while a Main or Xap package has its full name (compared exactly) and is never
// updated in place. The program's own package never gets a row.
//
// Each operation works on a worker in connections of its own; the favourites' path is read on the
// caller's thread. A token already set at the call ends the task with platform::OperationCanceledError
// before any work; a token set later stops the work quietly, keeping what was committed, and the last
// report says so. Errors of the platform or of SQLite fail the task. Nothing keeps two operations apart;
// each relies on its own transactions.
namespace Karvello::KarvelloHelper {

// Reports and row callbacks are delivered on the interface thread, in order, all before the task
// completes. Empty ones are not called.
using CacheProgress = std::function<void(const OrvHelper::Progresses::ProgressInfo&)>;
using CacheRowCallback = std::function<void(const std::shared_ptr<AppInfoCached>&)>;

// Removes the rows whose version is no longer installed (onDelete gets each), then adds a row for each
// package that has none and whose record can be built, its favourite flag read from "Favorites.db"
// (onAdd gets each). Each phase is one transaction. Reports "GettingPackages", "DeletingMissingPackage",
// WorkingText (or "Working" when empty), "AddedPackageFormat" after each added row, and last
// "OperationFinished" or "OperationCanceled"; Progress counts the packages examined, Count those listed.
QCoro::Task<void> Cache_Update(std::stop_token cancellationToken, CacheProgress progress, CacheRowCallback onDelete,
                               CacheRowCallback onAdd, QString WorkingText);
// The update without reports, both phases in one transaction, rows written with insert-or-replace.
QCoro::Task<void> Cache_Update_NoProgress(std::stop_token cancellationToken);

// Empties the table ("ClearingCache"), then adds a row for every package as the update does; cancelled
// right after the emptying it stays empty.
QCoro::Task<void> Cache_Rebuild(std::stop_token cancellationToken, CacheProgress progress, QString WorkingText);
QCoro::Task<void> Cache_Rebuild_NoProgress(std::stop_token cancellationToken);

// Empties the table.
QCoro::Task<void> Cache_Clear(std::stop_token cancellationToken);

// Whether the rows differ from the valid installed packages, the program's own left out on both sides
// as the update leaves it out; false when cancelled during the comparison.
QCoro::Task<bool> Cache_CheckForUpdate(std::stop_token cancellationToken);

// The interface's forms, for the interface thread. Each ends by setting the application list's reload
// flag, also when cancelled or failed; a cancellation ends them quietly, another error is rethrown
// after the overlay or the indicator is taken down.
// Clear with the status bar's progress indicator ("ClearingCache").
QCoro::Task<void> Cache_Clear_UI();
// Rebuild or update behind the busy overlay ("RebuildingCacheData", "UpdatingCacheData") with a cancel
// button, which each report that carries DoNotAllowCancel takes away.
QCoro::Task<void> Cache_Rebuild_UI();
QCoro::Task<void> Cache_Update_UI();
// Update with the status bar's progress indicator ("UpdatingCacheData"); without a status bar the
// update runs without one.
QCoro::Task<void> Cache_Update_UI_StatusBar_ProgressIndicator(CacheRowCallback onDelete, CacheRowCallback onAdd,
                                                              std::stop_token cancellationToken);

} // namespace Karvello::KarvelloHelper
