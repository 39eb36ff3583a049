#pragma once

#include "platform/Storage.h"

namespace Karvello::RestoreChecks {

// Throws platform::Error (AccessDenied) when emptying dataFolder would delete `item`: the data folder
// is the item or holds it, comparing the resolved host paths.
void checkNotInside(const platform::StorageFolder& dataFolder, const platform::StorageItem& item);

} // namespace Karvello::RestoreChecks
