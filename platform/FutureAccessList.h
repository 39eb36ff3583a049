#pragma once

#include "Storage.h"

#include <QString>

#include <optional>

// Folders the user granted, kept under a token of the caller's across runs.
namespace platform::FutureAccessList {

// Stores the folder's path under token, replacing what the token held.
void addOrReplace(const QString& token, const StorageFolder& folder);
// The path stored under token; none when there is none.
std::optional<QString> path(const QString& token);

} // namespace platform::FutureAccessList
