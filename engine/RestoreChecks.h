#pragma once

#include "platform/Storage.h"

#include <QString>

#include <stop_token>

namespace Karvello::RestoreChecks {

// Reads through what a restore of zipFile would write: every entry under itemPath (the whole archive
// for an empty one), each read to its end so that its checksum is tested, and the local header of
// every other entry. Throws platform::Error, naming the archive, for a name that leads out of the
// destination or that storage would refuse, for two entries that land on one path (ignoring case) or
// a file where another entry needs a folder, for a bad entry, and, with requireEntries, when nothing
// lies under itemPath. A token set during the read throws
// OperationCanceledError. Blocking.
void checkArchive(const platform::StorageFile& zipFile, const QString& itemPath, bool requireEntries,
                  std::stop_token cancellationToken);

// Throws platform::Error (AccessDenied) when emptying dataFolder would delete `item`: the data folder
// is the item or holds it, comparing the resolved host paths.
void checkNotInside(const platform::StorageFolder& dataFolder, const platform::StorageItem& item);

} // namespace Karvello::RestoreChecks
