#pragma once

#include "ZipArchive.h"

#include <stop_token>
#include <vector>

namespace platform {

// Reads every entry of the archive, several at once on one thread per core, and checks each against
// its CRC and lengths exactly as reading it through ZipArchiveEntry::open would. Throws the error of
// the first damaged entry in archive order (Corrupt or Unsupported, naming the entry). False when the
// token was set before every entry was checked. The archive must not be used otherwise meanwhile.
bool checkEntries(const ZipArchive& archive, std::stop_token token);
// The same for the given entries of one archive, in their order.
bool checkEntries(const std::vector<ZipArchiveEntry*>& entries, std::stop_token token);

} // namespace platform
