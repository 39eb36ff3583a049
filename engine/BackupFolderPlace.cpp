/*
 * Judges where backups may be kept, both for a folder being chosen and for the one already in the
 * settings. Refusal runs two tests in order, the folder's place against the phone's data roots and
 * then the names along its path, and answers with a localized sentence. checkApartFromData takes
 * the backup folder from EngineHost, compares it with a data folder in both directions and throws
 * on an overlap. Neither function changes anything.
 */
#include "BackupFolderPlace.h"

#include "DataFolders.h"
#include "EngineHost.h"

#include "collections/AppsBackupCollection.h"

#include "library/culture/CultureHelper.h"

#include "platform/PhonePaths.h"

#include <QFile>
#include <QRegularExpression>

namespace Karvello::BackupFolderPlace {

namespace {

bool insideDataRoot(const platform::StorageFolder& folder)
{
    // The comparison is between host paths, so a root has to be resolved first; one that resolves
    // to none is passed over and refuses nothing.
    for (const QString& root : KarvelloHelper::PhoneDataRoots()) {
        if (const std::optional<std::filesystem::path> host = platform::resolvePath(root))
            if (platform::isWithin(folder.hostPath(), *host))
                return true;
    }
    return false;
}

// A name that a backup folder gives the folder of an application (its family name, or a legacy
// application's braced upper-case id) or of the collections.
bool isApplicationFolderName(const QString& name)
{
    // The part after the underscore is exactly 13 digits or lower-case letters other than i, l, o
    // and u: "My.App_0123456789abc" matches, "My.App_0123" does not.
    static const QRegularExpression familyName(QStringLiteral("^[-.A-Za-z0-9]+_[0-9a-hjkmnp-tv-z]{13}$"));
    static const QRegularExpression legacyId(
        QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));
    return name == AppsBackupCollection::FolderName || familyName.match(name).hasMatch() ||
           legacyId.match(name).hasMatch();
}

bool withinApplicationFolder(const platform::StorageFolder& folder)
{
    // Each component is tested, not just the last, so "x" in "My.App_0123456789abc/x" is found as
    // well.
    for (const std::filesystem::path& part : folder.hostPath()) {
        if (isApplicationFolderName(QFile::decodeName(QByteArray(part.c_str()))))
            return true;
    }
    return false;
}

QString text(const char* key, const char* english)
{
    return OrvHelper::CultureHelper::getLocalizedString(QString::fromLatin1(key), QString::fromUtf8(english));
}

} // namespace

std::optional<QString> Refusal(const platform::StorageFolder& folder)
{
    if (insideDataRoot(folder))
        return text("BackupFolder_InsideAppData",
                    "This folder is where the apps keep their own data. Backups kept there would be deleted when "
                    "an app is reset or restored. Choose a folder outside the apps' data.");
    if (withinApplicationFolder(folder))
        return text("BackupFolder_InsideAppBackups",
                    "This folder holds the backups of one app, inside a backup folder. Choose the backup folder "
                    "itself, or another folder.");
    return std::nullopt;
}

void checkApartFromData(const platform::StorageFolder& dataFolder)
{
    const std::optional<platform::StorageFolder> backupFolder = EngineHost::current().BackupFolder_Storage();
    if (!backupFolder)
        return;
    // Both directions count: either folder may be the outer one.
    if (platform::isWithin(backupFolder->hostPath(), dataFolder.hostPath()) ||
        platform::isWithin(dataFolder.hostPath(), backupFolder->hostPath()))
        throw platform::Error(
            platform::ErrorKind::AccessDenied,
            QStringLiteral("The data folder \"%1\" and the backup folder overlap: emptying it would delete backups")
                .arg(dataFolder.path()),
            backupFolder->path(), QStringLiteral("Error_FoldersOverlap"));
}

} // namespace Karvello::BackupFolderPlace
