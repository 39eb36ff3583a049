#pragma once

#include "platform/Storage.h"
#include "platform/packages/Package.h"

#include <optional>
#include <vector>

// The installed packages as the engine sees them. Every call asks the platform again (nothing is kept
// between calls), blocks, and may run on any thread; the current user's packages are meant throughout.
namespace Karvello::KarvelloHelper {

// Main and Xap: modern applications and legacy phone packages, never frameworks, resources or bundles.
inline constexpr platform::PackageTypes MainAndXap = platform::PackageType::Main | platform::PackageType::Xap;

// With loadLegacyApps, the Main and Xap packages; without, the platform's plain listing, which holds no
// legacy phone package.
std::vector<platform::Package> GetInstalledPackages(bool loadLegacyApps);

// None for an empty name; lookups report a missing package as none, never as an error.
std::optional<platform::Package> GetPackageByFullName(const QString& fullName);
// The first Main or Xap package whose family name is this one, ignoring case.
std::optional<platform::Package> GetPackageByFamilyName(const QString& familyName);
// The first Main or Xap package whose name is this one ignoring case, without its braces.
std::optional<platform::Package> GetPackageByName(const QString& name);
// A name as the packages give it: a trailing "}" and then a leading "{" take every brace of their
// kind off it, as a legacy id written in braces has them.
QString WithoutBraces(QString name);

// The installed location's path; none when the package has none.
std::optional<QString> GetInstalledLocation(const platform::Package& package);
// The installed-location folder; none when the package has none or it cannot be opened.
std::optional<platform::StorageFolder> TryGetInstalledLocation(const platform::Package& package);

// The legacy rule: an installed-location path that ends with "}".
bool IsLegacyLocation(const QString& installedLocation);
// The legacy rule applied to the package; throws platform::Error (NotFound) when it has no installed
// location.
bool IsLegacyApp(const platform::Package& package);
// Whether this is the running application's own package (by family name, ignoring case).
bool IsCurrentPackage(const platform::Package& package);
// The same against the family name given, read once for a walk over many packages.
bool IsCurrentPackage(const platform::Package& package, const QString& ownFamilyName);
// True for an Arm package; otherwise true unless it is a bundle, a framework or a resource package.
bool IsMainPackage(const platform::Package& package);

} // namespace Karvello::KarvelloHelper
