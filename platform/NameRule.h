#pragma once

// What storage takes as the name of an item and as the path it writes to: the one rule that storage
// applies when it creates, looks up or copies an item, and that an archive's entries are held against
// before anything is written (an extraction, a backup's last check).

#include <QString>

#include <filesystem>
#include <optional>

namespace platform {

// Why storage refuses `name`: empty, "." or "..", holding '/', '\' (the phone's separator), ':' (the
// phone's file system keeps streams behind it) or NUL, or longer than a component may be on the file
// system. None when it takes the name.
std::optional<QString> nameProblem(const QString& name);

// Why the file system would refuse a path this long; none when it is short enough.
std::optional<QString> pathProblem(const std::filesystem::path& host);

// Throws InvalidName, naming `name`, for a name that nameProblem refuses.
void checkName(const QString& name);

} // namespace platform
