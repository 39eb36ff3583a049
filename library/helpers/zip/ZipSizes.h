#pragma once

#include "platform/Storage.h"
#include "platform/archive/ZipArchive.h"

#include <QString>

#include <optional>
#include <stop_token>

// Sizes from the archive's directory, without reading any entry: of the entry a file path names, or
// the sum over every entry under a directory path (a directory entry adds 0). None when nothing
// matches or the token is set during the sum, never a partial sum.
namespace OrvHelper::ZipHelper {

std::optional<quint64> GetCompressedSize(platform::ZipArchive& zipArchive, const QString& entryPath,
                                         std::stop_token cancellationToken);
std::optional<quint64> GetUncompressedSize(platform::ZipArchive& zipArchive, const QString& entryPath,
                                           std::stop_token cancellationToken);

// These open the archive only for reading.
std::optional<quint64> GetCompressedSize(const platform::StorageFile& zipFile, const QString& entryPath,
                                         std::stop_token cancellationToken);
std::optional<quint64> GetUncompressedSize(const platform::StorageFile& zipFile, const QString& entryPath,
                                           std::stop_token cancellationToken);

} // namespace OrvHelper::ZipHelper
