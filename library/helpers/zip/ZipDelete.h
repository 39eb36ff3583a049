#pragma once

#include "platform/Storage.h"
#include "platform/archive/ZipArchive.h"

#include <QString>

#include <stop_token>

namespace OrvHelper::ZipHelper {

// Removes what entryPath names. A directory path that has its own entry removes that one entry only;
// without one, every entry under it goes, the token tested before each (false once it is set, the
// entries removed so far gone). A file path removes the entry of exactly that name. False when
// nothing matches.
bool DeleteEntry(platform::ZipArchive& zipArchive, const QString& entryPath, std::stop_token cancellationToken);
// Opens the archive for update; it is written back when it closes, a failed close being an error.
bool DeleteEntry(const platform::StorageFile& zipFile, const QString& entryPath, std::stop_token cancellationToken);

} // namespace OrvHelper::ZipHelper
