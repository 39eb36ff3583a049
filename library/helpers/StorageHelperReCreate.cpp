#include "StorageHelperReCreate.h"

#include "StorageHelperLookup.h"
#include "StringHelper.h"

namespace OrvHelper::StorageHelper {

namespace {

// Storage refuses "." and ".." itself; checking first keeps the lookup from ever reaching this
// folder or its parent as the item to delete.
QString checkedCleanName(const QString& name)
{
    QString cleaned = CleanName(name);
    platform::checkName(cleaned);
    return cleaned;
}

} // namespace

QString CleanName(const QString& name)
{
    return StringHelper::Remove_InvalidFileNameChars(name);
}

platform::StorageFolder ReCreateFolder(const platform::StorageFolder& parentFolder, const QString& name)
{
    const QString cleaned = checkedCleanName(name);
    if (const auto old = TryGetFolderAsync(parentFolder, cleaned))
        old->deleteItem(platform::StorageDeleteOption::PermanentDelete);
    return parentFolder.createFolder(cleaned);
}

platform::StorageFile ReCreateFile(const platform::StorageFolder& parentFolder, const QString& name)
{
    return parentFolder.createFile(checkedCleanName(name), platform::CreationCollisionOption::ReplaceExisting);
}

} // namespace OrvHelper::StorageHelper
