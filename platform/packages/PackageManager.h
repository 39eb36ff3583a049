#pragma once

#include "Package.h"

#include <optional>
#include <vector>

// The installed packages, read from the manifests on the phone's drives each time they are asked for;
// there is no list of our own. Modern packages are the folders with an "AppxManifest.xml" in
// U:\Programs\WindowsApps, C:\Data\Programs\WindowsApps and D:\WindowsApps; legacy phone packages the
// "{GUID}" folders with a "WMAppManifest.xml" in U:\Programs, C:\Data\Programs and D:\WPSystem\Apps.
// A manifest that does not read as one is passed over. Of two versions of one family, the newer is the
// installed one. Results come in the order of those folders, drive by drive, modern ones first.
//
// Every call is blocking, stands alone and may run on any thread. The queries are those of the phone's
// current user. A drive's package folder that exists but cannot be listed throws platform::Error.
namespace platform::PackageManager {

// The plain listing: every modern package, of any type; legacy phone packages are not in it.
std::vector<Package> findPackagesForUser();

// The packages of the types given, legacy phone packages being PackageType::Xap.
std::vector<Package> findPackagesForUserWithPackageTypes(PackageTypes types);

// The installed package of any type with this full name, compared ignoring case; none for an empty name.
std::optional<Package> findPackageForUser(const QString& fullName);

// The running application's own package. Karvello is not installed on the phone: this identity has a
// name that no package on it can have (package names hold no space), so it never matches one of them.
Package currentPackage();

} // namespace platform::PackageManager
