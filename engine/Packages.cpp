/*
 * Finds installed packages through the package manager and answers questions about a single one.
 * The searches by family name and by name scan the MainAndXap packages through firstMainOrXap and
 * take the first match, ignoring case, while a full name is looked up directly. An empty key gives
 * none without asking the manager.
 */
#include "Packages.h"

#include "platform/packages/PackageManager.h"

namespace Karvello::KarvelloHelper {

namespace {

template <typename Matches> std::optional<platform::Package> firstMainOrXap(Matches matches)
{
    // The returned list lives until the loop ends and belongs to it alone, so the match can be
    // moved out instead of copied.
    for (platform::Package& package : platform::PackageManager::findPackagesForUserWithPackageTypes(MainAndXap)) {
        if (matches(package))
            return std::move(package);
    }
    return std::nullopt;
}

} // namespace

std::vector<platform::Package> GetInstalledPackages(bool loadLegacyApps)
{
    return loadLegacyApps ? platform::PackageManager::findPackagesForUserWithPackageTypes(MainAndXap)
                          : platform::PackageManager::findPackagesForUser();
}

std::optional<platform::Package> GetPackageByFullName(const QString& fullName)
{
    if (fullName.isEmpty())
        return std::nullopt;
    return platform::PackageManager::findPackageForUser(fullName);
}

std::optional<platform::Package> GetPackageByFamilyName(const QString& familyName)
{
    if (familyName.isEmpty())
        return std::nullopt;
    return firstMainOrXap([&](const platform::Package& package) {
        return package.id.familyName.compare(familyName, Qt::CaseInsensitive) == 0;
    });
}

std::optional<platform::Package> GetPackageByName(const QString& name)
{
    if (name.isEmpty())
        return std::nullopt;
    // Only the name searched for loses its braces, not the package's: "{12ab}" finds a package
    // named "12ab".
    const QString shortened = WithoutBraces(name);
    return firstMainOrXap(
        [&](const platform::Package& package) { return package.id.name.compare(shortened, Qt::CaseInsensitive) == 0; });
}

QString WithoutBraces(QString name)
{
    // Each end is tested by itself, and remove takes out every brace of that kind, not just the
    // outer one. A name without braces at its ends comes back unchanged.
    if (name.endsWith(QLatin1Char('}')))
        name.remove(QLatin1Char('}'));
    if (name.startsWith(QLatin1Char('{')))
        name.remove(QLatin1Char('{'));
    return name;
}

std::optional<QString> GetInstalledLocation(const platform::Package& package)
{
    if (package.installedLocation.isEmpty())
        return std::nullopt;
    return package.installedLocation;
}

std::optional<platform::StorageFolder> TryGetInstalledLocation(const platform::Package& package)
{
    if (package.installedLocation.isEmpty())
        return std::nullopt;
    try {
        // A path can fail in two ways, by an empty result or by a platform::Error, and the caller
        // sees none for both.
        return platform::StorageFolder::tryFromPath(package.installedLocation);
    } catch (const platform::Error&) {
        return std::nullopt;
    }
}

bool IsLegacyLocation(const QString& installedLocation)
{
    // Judged by the text alone: a path whose last folder is a name in braces is legacy, but a
    // separator after the brace would make the answer false.
    return installedLocation.endsWith(QLatin1Char('}'));
}

bool IsLegacyApp(const platform::Package& package)
{
    const std::optional<QString> location = GetInstalledLocation(package);
    // Without a location neither answer would be true, so this throws. Code that already holds the
    // location can call IsLegacyLocation, as getPackageInfo does.
    if (!location)
        throw platform::Error(platform::ErrorKind::NotFound, QStringLiteral("The package has no installed location"),
                              package.id.fullName);
    return IsLegacyLocation(*location);
}

bool IsCurrentPackage(const platform::Package& package)
{
    // Asks the manager for the running package on each call; the other overload lets a caller with
    // many packages fetch the family name once.
    return IsCurrentPackage(package, platform::PackageManager::currentPackage().id.familyName);
}

bool IsCurrentPackage(const platform::Package& package, const QString& ownFamilyName)
{
    // A family name carries no version, so another version of the running application counts as
    // current too.
    return package.id.familyName.compare(ownFamilyName, Qt::CaseInsensitive) == 0;
}

bool IsMainPackage(const platform::Package& package)
{
    // Decided before the checks below, so an ARM package counts as main without being tested as a
    // bundle, framework or resource package.
    if (package.id.architecture == platform::ProcessorArchitecture::Arm)
        return true;
    return !package.isBundle() && !package.isFramework() && !package.isResourcePackage();
}

} // namespace Karvello::KarvelloHelper
