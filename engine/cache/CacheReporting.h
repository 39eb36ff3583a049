#pragma once

#include "AppCache.h"

#include <optional>

// The reports and texts of the cache's steps.
namespace Karvello::KarvelloHelper::CacheReporting {

// The text of a resource key, with its default.
QString text(const QString& key, const QString& _default = {});
// The working text: the caller's, or "Working" when it is empty.
QString workingText(const QString& WorkingText);

// A report of a text alone, or with the packages examined and listed.
void report(const CacheProgress& progress, const QString& text, std::optional<int> prog = std::nullopt,
            std::optional<int> count = std::nullopt);
// The last report: "OperationCanceled" or "OperationFinished".
void reportEnd(const CacheProgress& progress, bool canceled, int prog, int count);

inline void call(const CacheRowCallback& callback, const std::shared_ptr<AppInfoCached>& row)
{
    if (callback)
        callback(row);
}

} // namespace Karvello::KarvelloHelper::CacheReporting
