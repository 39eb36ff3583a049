/*
 * Derives names, packages, the data folder, the legacy flag and the logo from the two identifying
 * names of a record. The full name finds the exact package for the flag and the logo, while the
 * family name finds whichever version is installed, for the data folder. Both lookups are kept,
 * and the name setters do not clear them, so set the names before the first lookup.
 */
#include "AppInfoCached.h"

#include "DataFolders.h"
#include "Logos.h"
#include "Packages.h"

namespace Karvello {

AppInfoCached::AppInfoCached(QString _familyName, bool isLegacyApp)
    : m_familyName(std::move(_familyName)),
      m_isLegacyApp(isLegacyApp)
{}

QString AppInfoCached::Name() const
{
    const qsizetype underscore = m_fullName.indexOf(QLatin1Char('_'));
    return underscore < 0 ? m_fullName : m_fullName.left(underscore);
}

std::optional<platform::Package> AppInfoCached::Package() const
{
    // A miss is not kept, so a package installed later is still found.
    if (!m_package)
        m_package = KarvelloHelper::GetPackageByFullName(m_fullName);
    return m_package;
}

std::optional<platform::Package> AppInfoCached::InstalledPackage() const
{
    if (!m_installedPackage)
        m_installedPackage = KarvelloHelper::GetPackageByFamilyName(m_familyName);
    return m_installedPackage;
}

bool AppInfoCached::Equals(const AppInfoCached* other) const
{
    if (!other)
        return false;
    // Compared as text, a null and an empty name would count as equal; this test keeps them apart.
    if (m_familyName.isNull() || other->m_familyName.isNull())
        return m_familyName.isNull() && other->m_familyName.isNull();
    return m_familyName.compare(other->m_familyName, Qt::CaseInsensitive) == 0;
}

std::optional<QString> AppInfoCached::GetDataFolder() const
{
    const std::optional<platform::Package> package = InstalledPackage();
    if (!package)
        return std::nullopt;
    return KarvelloHelper::GetDataFolderEx(*package);
}

std::optional<platform::StorageFolder> AppInfoCached::GetDataFolderAsStorageFolder() const
{
    try {
        const std::optional<QString> path = GetDataFolder();
        // Not installed and no data root both end as no folder here.
        if (!path || path->isEmpty())
            return std::nullopt;
        return platform::StorageFolder::tryFromPath(*path);
    } catch (const platform::Error&) {
        return std::nullopt;
    }
}

bool AppInfoCached::RefreshIsIsLegacyApp()
{
    const std::optional<platform::Package> package = Package();
    // A location such as "D:/Apps/{12AB}" counts as legacy, "D:/Apps/My.App" does not.
    m_isLegacyApp = package && package->installedLocation.endsWith(QLatin1Char('}'));
    return m_isLegacyApp;
}

QByteArray AppInfoCached::RefreshLogo()
{
    // Without a logo the old one is overwritten with null.
    m_logo = KarvelloHelper::GetLogoAsByteArry(Package()).value_or(QByteArray());
    return m_logo;
}

AppInfoCached::RestoreResult AppInfoCached::FailedWith(const QString& key)
{
    RestoreResult res;
    res.ResultString = key;
    return res;
}

} // namespace Karvello
