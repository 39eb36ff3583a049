/*
 * Launches a package through its first application-list entry; the overload for a record fetches
 * the record's package and relies on the same checks.
 */
#include "Launching.h"

#include "platform/Launcher.h"

namespace Karvello::KarvelloHelper {

bool Package_Launch(const std::optional<platform::Package>& package)
{
    if (!package || package->appListEntries.empty())
        return false;
    return platform::Launcher::current().launchAppListEntry(package->appListEntries.front());
}

bool Package_Launch(const AppInfoCached* aic)
{
    return aic ? Package_Launch(aic->Package()) : false;
}

} // namespace Karvello::KarvelloHelper
