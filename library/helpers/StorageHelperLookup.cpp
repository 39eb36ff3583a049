#include "StorageHelperLookup.h"

namespace OrvHelper::StorageHelper {

namespace {

template <typename Kind>
std::optional<Kind> tryGet(const platform::StorageFolder& parentFolder, const QString& itemName)
{
    const std::optional<platform::StorageFolder::Item> item = parentFolder.tryGetItem(itemName);
    if (!item)
        return std::nullopt;
    if (const Kind* found = std::get_if<Kind>(&*item))
        return *found;
    return std::nullopt;
}

} // namespace

std::optional<platform::StorageFile> TryGetFileAsync(const platform::StorageFolder& parentFolder,
                                                     const QString& itemName)
{
    return tryGet<platform::StorageFile>(parentFolder, itemName);
}

std::optional<platform::StorageFolder> TryGetFolderAsync(const platform::StorageFolder& parentFolder,
                                                         const QString& itemName)
{
    return tryGet<platform::StorageFolder>(parentFolder, itemName);
}

bool ItemExistsAsync(const platform::StorageFolder& parentFolder, const QString& itemName)
{
    return parentFolder.tryGetItem(itemName).has_value();
}

bool FileExistsAsync(const platform::StorageFolder& parentFolder, const QString& itemName)
{
    return TryGetFileAsync(parentFolder, itemName).has_value();
}

bool FolderExistsAsync(const platform::StorageFolder& parentFolder, const QString& itemName)
{
    return TryGetFolderAsync(parentFolder, itemName).has_value();
}

std::optional<platform::StorageFolder> GetOrCreateFolderAsync(const platform::StorageFolder& parentFolder,
                                                              const QString& itemName)
{
    const std::optional<platform::StorageFolder::Item> item = parentFolder.tryGetItem(itemName);
    if (!item)
        return parentFolder.createFolder(itemName);
    if (const auto* folder = std::get_if<platform::StorageFolder>(&*item))
        return *folder;
    return std::nullopt;
}

std::optional<platform::StorageFile> GetOrCreateFileAsync(const platform::StorageFolder& parentFolder,
                                                          const QString& itemName)
{
    const std::optional<platform::StorageFolder::Item> item = parentFolder.tryGetItem(itemName);
    if (!item)
        return parentFolder.createFile(itemName);
    if (const auto* file = std::get_if<platform::StorageFile>(&*item))
        return *file;
    return std::nullopt;
}

} // namespace OrvHelper::StorageHelper
