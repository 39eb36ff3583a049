#pragma once

#include "AppInfoCached.h"

#include "platform/packages/Package.h"

#include <optional>

// Starting an installed application.
namespace Karvello::KarvelloHelper {

// Hands the package's first list entry to the launcher; answers whether anything took it (a phone
// application cannot run on the desktop, so there nothing does and the caller tells the user). No
// package, or a package without a list entry, launches nothing and answers false.
bool Package_Launch(const std::optional<platform::Package>& package);
// The same for the installed package of the record's FullName; false for no record.
bool Package_Launch(const AppInfoCached* aic);

} // namespace Karvello::KarvelloHelper
