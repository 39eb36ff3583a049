#pragma once

#include "PackageId.h"

#include <QByteArray>
#include <QFlags>
#include <QSizeF>
#include <QString>

#include <vector>

namespace platform {

// The platform's flag values: Main | Xap (17) asks for modern applications and legacy phone packages.
enum class PackageType : quint32 {
    None = 0,
    Main = 1,
    Framework = 2,
    Resource = 4,
    Bundle = 8,
    Xap = 16,
    Optional = 32,
};
Q_DECLARE_FLAGS(PackageTypes, PackageType)
Q_DECLARE_OPERATORS_FOR_FLAGS(PackageTypes)

// A logo as the manifest names it: a path relative to the installed location, without the qualifiers
// that the files on disk carry ("Assets\Logo.png" for "Assets\Logo.scale-200.png"), and the size in
// pixels of its unscaled form.
struct LogoReference {
    QString path;
    int baseSize = 0;
};

// One entry of the application list.
struct AppListEntry {
    // As the manifest gives it; a name that points into compiled resources is the package's name
    // instead. Empty when the manifest gives none.
    QString displayName;
    // Phone form, as Package::installedLocation.
    QString installedLocation;
    // The manifest's logos, the one meant for the list first.
    std::vector<LogoReference> logos;

    // The encoded image that fits the size best: of the files on disk for the logos, the smallest that
    // is at least as large, else the largest. When there is none, or the manifest's path leaves the
    // package or passes a link, a plain placeholder of that size (PNG). Blocking; throws platform::Error
    // when the chosen file cannot be read.
    QByteArray logo(QSizeF size) const;
};

// An installed package as read from its manifest on the phone's drives. A plain value, safe to copy
// between threads; nothing is read again once it is made, but the logo.
struct Package {
    PackageId id;
    PackageType type = PackageType::Main;
    // Phone form ("C:\Data\Programs\WindowsApps\..."); a legacy phone package's ends with "}".
    QString installedLocation;
    // Empty for legacy phone packages, and when the manifest's text points into compiled resources.
    QString publisherDisplayName;
    // In manifest order; entries that stay off the list are left out.
    std::vector<AppListEntry> appListEntries;

    bool isBundle() const { return type == PackageType::Bundle; }
    bool isFramework() const { return type == PackageType::Framework; }
    bool isResourcePackage() const { return type == PackageType::Resource; }
};

} // namespace platform
