#pragma once

#include "platform/Storage.h"
#include "platform/archive/ZipArchive.h"

#include <QString>

#include <functional>
#include <optional>
#include <stop_token>

namespace OrvHelper::ZipHelper {

using EntryAction = std::function<void(platform::ZipArchiveEntry&)>;
using ArchiveReadAction = std::function<void(platform::ZipArchive&)>;

// Runs readAction (when given) on the entry a file path names, or on every entry under a directory
// path in archive order. False when nothing matches, or when the token is set during a directory walk.
bool ReadZipEntry(platform::ZipArchive& zipArchive, const QString& entryPath, const EntryAction& readAction,
                  std::stop_token cancellationToken);
// The file forms open the archive only for reading, so write-protected archives can be read.
bool ReadZipEntry(const platform::StorageFile& zipFile, const QString& entryPath, const EntryAction& readAction,
                  std::stop_token cancellationToken);

// Opens the archive for reading and runs readActionAsync, then readAction, on it (either may be empty).
void ReadZipArchive(const platform::StorageFile& zipFile, const ArchiveReadAction& readAction,
                    const ArchiveReadAction& readActionAsync);

// The content of the entry named exactly entryPath, decoded as UTF-8 (a byte-order mark stays in the
// text); none when there is no such entry. An entry longer than StreamHelper::MaxTextLength is a Corrupt error,
// before anything is read.
std::optional<QString> ReadFileAsText(platform::ZipArchive& zipArchive, const QString& entryPath, int CopyBufferSize);
std::optional<QString> ZipArchiveReadFileAsText(const platform::StorageFile& zipFile, const QString& entryPath,
                                                int CopyBufferSize);

} // namespace OrvHelper::ZipHelper
