#pragma once

#include "platform/archive/ZipArchive.h"

#include <QString>

namespace OrvHelper::ZipHelper {

// Stores text as the entry newFileRelativePath, UTF-8 without a byte-order mark; an empty (or null)
// text gives an empty entry.
platform::ZipArchiveEntry* AddTextAsFile(platform::ZipArchive& zipArchive, const QString& newFileRelativePath,
                                         const QString& text, platform::CompressionLevel CompressionLevel);

} // namespace OrvHelper::ZipHelper
