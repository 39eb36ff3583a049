#pragma once

// The two manifest targets: the input as the manifest file of a package folder, read as the package
// manager reads it, with the list entries' logos looked up. None or a package, never a crash.

#include "FuzzSupport.h"

#include "platform/Error.h"
#include "platform/packages/Manifests.h"

namespace fuzzing {

template <typename Read>
void readManifest(const QString& fileName, const std::uint8_t* data, std::size_t size, Read read)
{
    const platform::StorageFolder folder = emptyFolder(QStringLiteral("package"));
    writeInput(QStringLiteral("package/") + fileName, data, size);
    const std::optional<platform::Package> package = read(folder);
    if (!package)
        return;
    for (const platform::AppListEntry& entry : package->appListEntries) {
        try {
            (void)entry.logo(QSizeF(44, 44));
        } catch (const platform::Error&) {
        }
    }
}

} // namespace fuzzing
