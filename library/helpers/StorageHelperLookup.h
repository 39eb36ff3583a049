#pragma once

#include "platform/Storage.h"

#include <optional>

// Lookups by name that answer none or false for an absent item; storage errors reach the caller.
// Storage is blocking: callers on the interface thread run these through platform::runOnWorker.
namespace OrvHelper::StorageHelper {

// None when nothing holds the name or an item of the other kind does.
std::optional<platform::StorageFile> TryGetFileAsync(const platform::StorageFolder& parentFolder,
                                                     const QString& itemName);
std::optional<platform::StorageFolder> TryGetFolderAsync(const platform::StorageFolder& parentFolder,
                                                         const QString& itemName);

bool ItemExistsAsync(const platform::StorageFolder& parentFolder, const QString& itemName);
bool FileExistsAsync(const platform::StorageFolder& parentFolder, const QString& itemName);
bool FolderExistsAsync(const platform::StorageFolder& parentFolder, const QString& itemName);

// The existing item, or a new one when nothing holds the name; none, creating nothing, when an item
// of the other kind holds it.
std::optional<platform::StorageFolder> GetOrCreateFolderAsync(const platform::StorageFolder& parentFolder,
                                                              const QString& itemName);
std::optional<platform::StorageFile> GetOrCreateFileAsync(const platform::StorageFolder& parentFolder,
                                                          const QString& itemName);

} // namespace OrvHelper::StorageHelper
