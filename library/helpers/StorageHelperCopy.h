#pragma once

#include "platform/Storage.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <stop_token>

namespace OrvHelper::StorageHelper {

// Called on the worker with the running count of files or folders copied.
using CountProgress = std::function<void(int)>;

// Deletes every item of folder, a folder with everything in it; the folder stays. Items are taken in
// listing order, subfolders several at once: the first item that cannot be deleted ends it with that
// error once the items already begun are done, every one before it staying deleted.
bool DeleteItemsAsync(const platform::StorageFolder& folder, platform::StorageDeleteOption storageDeleteOption);

// Copies the files of source into target with nameCollisionOption, then each subfolder into the folder
// of its name in target (skipped when a file holds that name). Each copied file adds one to filesCopied
// and each finished subfolder one to foldersCopied, reported when a callback is given. The counts go
// down by value: a nested call counts on from what it was given and hands nothing back. The token is
// tested before every item; cancellation stops quietly, leaving a partial copy.
void CopyDirectory(const platform::StorageFolder& source, const platform::StorageFolder& target,
                   platform::NameCollisionOption nameCollisionOption, std::stop_token cancellationToken,
                   const CountProgress& filesProgress, int filesCopied, const CountProgress& foldersProgress,
                   int foldersCopied);

// The same on a worker, both counts starting at 0; a token already set cancels the task before any work.
QCoro::Task<void> CopyDirectoryAsync(platform::StorageFolder source, platform::StorageFolder target,
                                     platform::NameCollisionOption nameCollisionOption,
                                     std::stop_token cancellationToken, CountProgress filesProgress = {},
                                     CountProgress foldersProgress = {});

// By path: creates target (and the folders leading to it) when missing, copies every file over the
// one of its name, and recurses into the subfolders. Errors reach the caller.
void CopyDirectory(const QString& source, const QString& target, std::stop_token cancellationToken);
QCoro::Task<void> CopyDirectoryAsync(QString sourceDir, QString targetDir, std::stop_token cancellationToken);

} // namespace OrvHelper::StorageHelper
