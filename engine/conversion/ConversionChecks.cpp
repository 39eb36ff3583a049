// What is checked of an application of a set before anything is made for it. Its family name comes
// from outside: the folder made from it must stay inside the backup folder.
#include "ConversionSteps.h"

#include "library/helpers/StorageHelperReCreate.h"
#include "library/helpers/zip/ZipEntries.h"

namespace Karvello::ZelvrantConvert::Helper {

void checkFolderName(const QString& folderName, const QString& path)
{
    const bool plain = !folderName.isEmpty() && folderName != QLatin1String(".") &&
                       !folderName.contains(QLatin1String("..")) && !folderName.contains(QChar(u'\0')) &&
                       OrvHelper::StorageHelper::CleanName(folderName) == folderName;
    if (!plain)
        throw platform::Error(platform::ErrorKind::InvalidName,
                              QStringLiteral("The family name cannot name a backup folder: '%1'").arg(folderName),
                              path);
}

QString appFolderInArchive(const DataBackupInfo& app, const platform::ZipArchive& archive,
                           const QString& backupFolderPath)
{
    const QString folderName = app.FolderName();
    checkFolderName(folderName, backupFolderPath);
    // A run of trailing "/" counts as one: this is the folder's directory path.
    const QString itemPath = folderName + QStringLiteral("//");
    if (!OrvHelper::ZipHelper::ContainsFolderOrAnyEntry(archive, itemPath))
        throw platform::Error(platform::ErrorKind::NotFound,
                              QStringLiteral("The set's archive holds no folder '%1/'").arg(folderName),
                              archive.file().path());
    return itemPath;
}

} // namespace Karvello::ZelvrantConvert::Helper
