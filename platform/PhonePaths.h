#pragma once

#include <QString>

#include <filesystem>
#include <optional>

namespace platform {

// The folder that stands in for the phone: $KARVELLO_PHONE, else "phone" in the application's data
// directory. It holds the drives as folders U/, C/ and D/; any may be missing or a link to a mount point.
std::filesystem::path phoneRoot();

// True for a path of the phone's form: a drive letter, ':' and a backslash or slash.
bool isPhonePath(const QString& path);

// The host path of a phone or host path, with each phone component matched exactly first and then
// ignoring case; none when a component is missing, or a link below the drive's root.
std::optional<std::filesystem::path> resolvePath(const QString& path);

// The application's own folders, following XDG: cache ($XDG_CACHE_HOME/Karvello), local data and temporary.
std::filesystem::path localCacheFolder();
std::filesystem::path localDataFolder();
std::filesystem::path temporaryFolder();

// True when the host path item is folder or lies below it, both taken with their links resolved.
bool isWithin(const std::filesystem::path& item, const std::filesystem::path& folder);

} // namespace platform
