#pragma once

#include "platform/Storage.h"
#include "platform/archive/ZipArchive.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <stop_token>

namespace OrvHelper::ZipHelper {

using ArchiveAction = std::function<void(platform::ZipArchive&)>;

// Adds sourceFolder, recursively, to the archive in zipFile on a worker started with token. The
// entries go under ParentFolderRelativePath (trailing '/' made one, none for an empty parent), then
// the folder's own name and "/" when incloudeFolder is set. An existing archive keeps its entries;
// an empty or new file becomes a new archive. Only when the whole folder went in uncancelled are the
// completion functions called on the open archive, OnSuccessFinishAsync first; both may add entries.
// The archive is closed on every path: a failed close is the task's error, and after another error
// the archive is closed quietly, keeping what was written, and that error ends the task. A token
// already set at the call ends the task with OperationCanceledError before the file is opened.
QCoro::Task<void> ZipFolderAsync(platform::StorageFolder sourceFolder, platform::StorageFile zipFile,
                                 QString ParentFolderRelativePath, platform::CompressionLevel CompressionLevel,
                                 int bufferSize, std::stop_token cancellationToken, bool incloudeFolder,
                                 bool incloudeEmptyFolder, ArchiveAction OnSuccessFinish,
                                 ArchiveAction OnSuccessFinishAsync);

// Adds the folder's files (each as prefix + name), then each subfolder under prefix + its name + "/",
// depth first. A folder without files or subfolders becomes the directory entry named by the prefix
// when incloudeEmptyFolder is set and the prefix is not empty. The archive's own file is never added.
// False when the token was set at any point, so that an archive cut short never counts as complete.
// The small files of a folder of many are read ahead on a few threads (ZipReadAhead); the entries,
// their order and the error of a file that cannot be read stay those of adding one file after another.
bool AddFolder(platform::ZipArchive& zipArchive, const platform::StorageFolder& folder,
               const QString& ParentFolderRelativePath, platform::CompressionLevel CompressionLevel, int bufferSize,
               std::stop_token cancellationToken, bool incloudeEmptyFolder);

// Streams the file into the new entry prefix + its name; a large one stored as it is is read ahead
// of the archive's writes on a thread of its own (CopyAhead). A cancelled copy leaves the entry with
// the bytes copied so far and answers false.
bool AddFile(platform::ZipArchive& zipArchive, const platform::StorageFile& file,
             const QString& ParentFolderRelativePath, platform::CompressionLevel CompressionLevel, int bufferSize,
             std::stop_token cancellationToken);

} // namespace OrvHelper::ZipHelper
