#pragma once

#include "engine/collections/AppsBackupCollection.h"

#include <QString>

#include <exception>
#include <optional>

namespace Karvello::Ui::CollectionBackupOutcome {

struct Toast {
    bool ok = false;
    QString text;
};

// The toast that ends a backup of count applications into a collection. result is the engine's
// record: none when the engine was not reached, gave none, or failed before its loop (error then
// holds why). Only a collection that was put in place counts its applications as saved; success
// needs every one of them saved and the description written. leftOut chosen applications were not
// tried at all (favourites not installed); the toast says so on a line of its own.
Toast Of(bool canceled, int count, const std::optional<AppsBackupCollection::CollectionResult>& result,
         const std::exception_ptr& error, int leftOut = 0);

} // namespace Karvello::Ui::CollectionBackupOutcome
