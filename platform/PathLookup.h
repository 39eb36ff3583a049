#pragma once

// Finding what a phone or host path names, for storage (rules in Storage.h and PhonePaths.h).

#include "HostFiles.h"

namespace platform::host {

struct Located {
    QString shown;              // phone form with the names as they are on disk, or the real host path
    std::filesystem::path host; // holds no link
    Kind kind;                  // File or Folder
    bool phone;
};

// None when no file or folder is there. Throws InvalidName for a path holding NUL, InvalidArgument for
// one that is neither a phone path nor absolute, and the platform's errors other than absence.
std::optional<Located> locate(const QString& path);

// The real path of path, every link followed; none when nothing is there.
std::optional<std::filesystem::path> realPath(const std::filesystem::path& path, const QString& shown);

} // namespace platform::host
