#pragma once

#include "platform/Storage.h"
#include "platform/archive/ZipArchive.h"

#include <QString>

#include <stop_token>

namespace OrvHelper::ZipHelper {

// Copies what itemPath names into a new archive written over newZipFile (emptied first), under
// newParentFolderRelativePath. A directory path takes every entry under it, named from that directory
// on, or below it with childItemsOnly; directory entries come along only with allowEmptyFolders, and
// one whose new name would be empty is skipped. A file path takes that one entry under the new parent
// and its own name. When nothing matches, newZipFile is not touched. Only the byte copies test the
// token. A failed close of the new archive is an error.
void RezipEntryToFile(platform::ZipArchive& zipArchive, const QString& itemPath,
                      const platform::StorageFile& newZipFile, const QString& newParentFolderRelativePath,
                      platform::CompressionLevel CompressionLevel, int bufferSize, std::stop_token cancellationToken,
                      bool childItemsOnly, bool allowEmptyFolders);
// Opens zipFile only for reading; the directory itself comes along, with its empty folders.
void RezipEntryToFile(const platform::StorageFile& zipFile, const QString& itemPath,
                      const platform::StorageFile& newZipFile, const QString& newParentFolderRelativePath,
                      platform::CompressionLevel CompressionLevel, int bufferSize, std::stop_token cancellationToken);
void RezipEntryToFile(platform::ZipArchiveEntry& entry, const platform::StorageFile& newZipFile,
                      const QString& newParentFolderRelativePath, platform::CompressionLevel CompressionLevel,
                      int bufferSize, std::stop_token cancellationToken);

// Streams entry into the new entry newPath of newZipArchive.
platform::ZipArchiveEntry* RezipZipArchiveEntry(platform::ZipArchiveEntry& entry, platform::ZipArchive& newZipArchive,
                                                const QString& newPath, platform::CompressionLevel CompressionLevel,
                                                int bufferSize, std::stop_token cancellationToken);

} // namespace OrvHelper::ZipHelper
