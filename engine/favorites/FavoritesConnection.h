#pragma once

#include <QString>

#include <SQLiteCpp/Database.h>

#include <optional>

namespace Karvello::Favorites {

// A connection to the existing "Favorites.db" at path (dbHelper::openExisting), read on the caller's
// thread from the settings (dbHelper::FavoriteDBPath); throws platform::Error (NotFound) for none, as
// there is no backup folder.
SQLite::Database openFavorites(const std::optional<QString>& path);

} // namespace Karvello::Favorites
