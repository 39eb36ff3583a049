#pragma once

#include "platform/Storage.h"
#include "platform/archive/ZipArchive.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <stop_token>

namespace OrvHelper::ZipHelper {

// Extracts into destinationFolder: the whole archive for an empty itemPath (each entry at its full
// name), every entry under a directory path (at its name from that directory on, or below it with
// childItemsOnly), or the one file entry a file path names, directly into the folder. Files replace
// files of the same name, folders are reused. Before anything is written, every entry to extract is
// checked: a name that is absolute, starts with a drive or has a ".." component (under '/' or '\')
// is an InvalidName error naming it, and nothing is extracted. An entry whose target is empty (the
// directory's own entry with childItemsOnly) is skipped. The token stops the extraction quietly; a
// file being copied is left cut short.
void UnZipToFolder(platform::ZipArchive& zipArchive, const platform::StorageFolder& destinationFolder,
                   const QString& itemPath, bool childItemsOnly, int bufferSize, std::stop_token cancellationToken);
// Opens the archive only for reading.
void UnZipToFolder(const platform::StorageFile& zipFile, const platform::StorageFolder& destinationFolder,
                   const QString& itemPath, bool childItemsOnly, int bufferSize, std::stop_token cancellationToken);

// The same on a worker started with the token: a token already set ends the task with
// OperationCanceledError before anything is read. The archive must outlive the task.
QCoro::Task<void> UnZipToFolderAsync(platform::ZipArchive& zipArchive, platform::StorageFolder destinationFolder,
                                     QString itemPath, bool childItemsOnly, int bufferSize,
                                     std::stop_token cancellationToken);
QCoro::Task<void> UnZipToFolderAsync(platform::StorageFile zipFile, platform::StorageFolder destinationFolder,
                                     QString itemPath, bool childItemsOnly, int bufferSize,
                                     std::stop_token cancellationToken);

// Writes the entry at filePath inside unzipFolder: the folders before its last '/' are opened or
// created; a directory entry produces only them; a file entry becomes the file of the entry's own
// name there. Nothing for an empty filePath or a set token; an unsafe path is refused as above.
void UnzipEntryToFolder(platform::ZipArchiveEntry& entry, const QString& filePath,
                        const platform::StorageFolder& unzipFolder, int bufferSize, std::stop_token cancellationToken);

} // namespace OrvHelper::ZipHelper
