#pragma once

#include "platform/Storage.h"

#include <QString>

#include <functional>
#include <optional>

namespace Karvello {

enum class AppTheme { Light = 0, Dark = 1 };

// What the engine needs from the interface above it: the backup folder, the theme, the busy overlay
// and the application list's reload flag. The interface installs its host at start; until then (and
// in tests that install none) a host that knows no backup folder stands in.
class EngineHost {
public:
    virtual ~EngineHost() = default;

    // The "BackupFolder" setting: the folder's path, "" when none is set.
    virtual QString BackupFolder() const = 0;
    // The backup folder opened; none when none is set or it cannot be opened.
    virtual std::optional<platform::StorageFolder> BackupFolder_Storage() const = 0;
    virtual AppTheme appTheme() const = 0;

    // The busy overlay; callable from any thread, returns at once. An empty cancel function shows no
    // cancel button; progress is a value from 0 to 1, none for the ring.
    virtual void SetBusy(bool busy, const QString& text, const QString& subText, std::function<void()> cancel,
                         std::optional<double> progress, bool showDoNotLeave) = 0;

    // AppsListPageModel.ReloadItemsFromCashe: the list reloads from the cache when next shown.
    virtual void setReloadItemsFromCashe(bool reload) = 0;

    static EngineHost& current();
    // Installs a host that the caller keeps alive; nullptr puts the stand-in back.
    static void setCurrent(EngineHost* host);
};

} // namespace Karvello
