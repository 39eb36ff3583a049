#pragma once

#include "Package.h"

#include <QString>

#include <optional>

namespace platform {
class StorageFolder;
}

// Reading the manifests of installed-location folders, for the package manager.
namespace platform::Manifests {

// The package whose "AppxManifest.xml" stands in the folder; none when there is none, or it cannot be
// read, or it does not read as a package manifest with a well-formed identity.
std::optional<Package> readModernPackage(const StorageFolder& folder);

// The legacy phone package whose "WMAppManifest.xml" stands in the folder; none as above.
std::optional<Package> readLegacyPackage(const StorageFolder& folder);

// True for a text that points into compiled resources ("ms-resource:Name", "@file.dll,-100").
bool pointsIntoResources(const QString& text);

// The display name to show for a manifest's text: the package's name when the text points into resources.
QString displayNameOrPackageName(const QString& text, const QString& packageName);

// Dot-separated decimal numbers, each at most 65535, between minimumParts and four; missing ones are 0.
std::optional<PackageVersion> parseVersion(const QString& text, int minimumParts);

} // namespace platform::Manifests
