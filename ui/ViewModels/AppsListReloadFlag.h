#pragma once

#include <atomic>

namespace Karvello::Ui {

// The application list's reload flag, false at start: set, the list reloads from the cache database
// when it is next shown, and clears it. The engine sets it after it changed the cache or the favourites.
// The list's view model takes it over as its own static member.
struct AppsListReloadFlag {
    static inline std::atomic<bool> ReloadItemsFromCashe{false};
};

} // namespace Karvello::Ui
