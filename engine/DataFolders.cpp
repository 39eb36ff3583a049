/*
 * Finds an application's data folder by joining a fixed root and a folder name, then asking the
 * platform layer whether it is there. GetDataFolderEx takes the first root where the folder
 * exists, while GetDataFolder tries fewer roots and wants a folder with something in it. Both
 * report a miss as an empty string, and their package overloads only unpack the package.
 */
#include "DataFolders.h"

#include "Packages.h"

#include "platform/Storage.h"

#include <algorithm>
#include <array>

namespace Karvello::KarvelloHelper {

namespace {

// The order is relied on: GetDataFolderEx probes from the front, and GetDataFolder picks C: and D:
// by the indexes 1 and 2. Each root ends in a separator, so a name can be appended directly.
constexpr std::array legacyRoots = {u"U:\\Users\\DefApps\\AppData\\", u"C:\\Data\\Users\\DefApps\\AppData\\",
                                    u"D:\\WPSystem\\AppData\\"};
constexpr std::array modernRoots = {u"U:\\Users\\DefApps\\APPDATA\\Local\\Packages\\",
                                    u"C:\\Data\\Users\\DefApps\\APPDATA\\Local\\Packages\\",
                                    u"D:\\WPSystem\\AppData\\Local\\Packages\\"};

// What follows the last path separator.
QString lastComponent(const QString& path)
{
    // Without a separator both searches give -1, so the whole path is returned; for "C:\Apps\X"
    // the last one is at 7 and the result is "X".
    const qsizetype separator = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return path.mid(separator + 1);
}

} // namespace

QStringList PhoneDataRoots()
{
    // The modern roots lie inside these.
    QStringList roots;
    for (const char16_t* root : legacyRoots)
        roots << QString::fromUtf16(root);
    return roots;
}

QString GetDataFolderEx(const QString& _InstalledLocation, const QString& _FamilyName, bool _IsLegacyApp)
{
    const QString name = _IsLegacyApp ? lastComponent(_InstalledLocation) : _FamilyName;
    for (const char16_t* root : _IsLegacyApp ? legacyRoots : modernRoots) {
        const QString candidate = QString::fromUtf16(root) + name;
        // Existence is enough here; an empty folder is accepted too.
        if (platform::folderExists(candidate))
            return candidate;
    }
    return QString(QLatin1String(""));
}

QString GetDataFolderEx(const platform::Package& package)
{
    return GetDataFolderEx(package.installedLocation, package.id.familyName, IsLegacyApp(package));
}

QString GetDataFolder(const QString& _InstalledLocation, const QString& _FamilyName, bool _IsLegacyApp)
{
    QString candidate;
    if (!_IsLegacyApp) {
        candidate = QString::fromUtf16(modernRoots[1]) + _FamilyName;
    } else {
        const QString name = lastComponent(_InstalledLocation);
        candidate = QString::fromUtf16(legacyRoots[1]) + name;
        // D: is used only if the folder is missing on C: and present on D:. An empty folder on C:
        // therefore still wins, and the result is "".
        if (!platform::folderExists(candidate) && platform::folderExists(QString::fromUtf16(legacyRoots[2]) + name))
            candidate = QString::fromUtf16(legacyRoots[2]) + name;
    }

    try {
        const qsizetype separator = candidate.lastIndexOf(QLatin1Char('\\'));
        const std::optional<platform::StorageFolder> parent =
            platform::StorageFolder::tryFromPath(candidate.left(separator));
        const std::optional<platform::StorageFolder> folder =
            parent ? parent->tryGetFolder(candidate.mid(separator + 1)) : std::nullopt;
        if (folder && !folder->items().empty())
            return candidate;
    } catch (const platform::Error&) {
        // An unreadable folder counts as no data folder.
    }
    return QString(QLatin1String(""));
}

QString GetDataFolder(const platform::Package& package)
{
    return GetDataFolder(package.installedLocation, package.id.familyName, IsLegacyApp(package));
}

} // namespace Karvello::KarvelloHelper
