// What a restore and a reset make sure of before they delete anything in the data folder: that no
// backup goes with the data.
#include "RestoreChecks.h"

#include "EngineHost.h"

#include <filesystem>

namespace Karvello::RestoreChecks {

namespace {

bool isWithin(const std::filesystem::path& item, const std::filesystem::path& folder)
{
    const std::filesystem::path a = std::filesystem::weakly_canonical(item);
    const std::filesystem::path b = std::filesystem::weakly_canonical(folder);
    auto ia = a.begin();
    for (auto ib = b.begin(); ib != b.end(); ++ib, ++ia) {
        // A trailing separator yields an empty last component.
        if (ib->empty())
            continue;
        if (ia == a.end() || *ia != *ib)
            return false;
    }
    return true;
}

} // namespace

void checkNotInside(const platform::StorageFolder& dataFolder, const platform::StorageItem& item)
{
    if (isWithin(item.hostPath(), dataFolder.hostPath()))
        throw platform::Error(
            platform::ErrorKind::AccessDenied,
            QStringLiteral("Emptying the data folder \"%1\" would delete this backup item").arg(dataFolder.path()),
            item.path());
}

void checkNotHoldingBackupFolder(const platform::StorageFolder& dataFolder)
{
    if (const std::optional<platform::StorageFolder> backupFolder = EngineHost::current().BackupFolder_Storage())
        checkNotInside(dataFolder, *backupFolder);
}

} // namespace Karvello::RestoreChecks
