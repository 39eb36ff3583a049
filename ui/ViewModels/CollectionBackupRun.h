#pragma once

#include "engine/AppInfoCached.h"
#include "engine/favorites/Favorite.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

namespace Karvello::Ui {

// Backing up the applications chosen on a list page into one backup collection: the name dialog,
// the question before a collection of that name would be replaced, the busy overlay with the
// engine's progress and a cancel button, and the toast that tells how many applications were saved.
// Each call is a run of its own, which lives until its toast. Interface thread.
namespace CollectionBackupRun {

using Records = std::vector<std::shared_ptr<AppInfoCached>>;

// The given applications, in their order. Ends once the name dialog is shown; nothing for none.
QCoro::Task<> BackupApps(Records apps);
// The installed ones of the favourites, in their order; nothing when none is installed. Their
// application records are found once the name is confirmed, behind the overlay, one at a time; a
// favourite without one is left out and not counted; the toast names those not installed.
QCoro::Task<> BackupFavorites(std::vector<FavoritePtr> favs);

// The name the dialog proposes for a collection made at that local time.
QString ProposedName(const QDateTime& localTime);

} // namespace CollectionBackupRun

} // namespace Karvello::Ui
