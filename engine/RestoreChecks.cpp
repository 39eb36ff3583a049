// What a restore and a reset make sure of before they delete anything in the data folder: that no
// backup goes with the data.
#include "RestoreChecks.h"

#include "platform/PhonePaths.h"

namespace Karvello::RestoreChecks {

void checkNotInside(const platform::StorageFolder& dataFolder, const platform::StorageItem& item)
{
    if (platform::isWithin(item.hostPath(), dataFolder.hostPath()))
        throw platform::Error(
            platform::ErrorKind::AccessDenied,
            QStringLiteral("Emptying the data folder \"%1\" would delete this backup item").arg(dataFolder.path()),
            item.path(), QStringLiteral("Error_FoldersOverlap"));
}

} // namespace Karvello::RestoreChecks
