#pragma once

#include "engine/EngineHost.h"

namespace Karvello::Ui {

// What the engine asks of the interface, answered from the settings, the busy overlay and the
// application list's reload flag. Callable from any thread.
class AppEngineHost final : public EngineHost {
public:
    QString BackupFolder() const override;
    std::optional<platform::StorageFolder> BackupFolder_Storage() const override;
    AppTheme appTheme() const override;
    void SetBusy(bool busy, const QString& text, const QString& subText, std::function<void()> cancel,
                 std::optional<double> progress, bool showDoNotLeave) override;
    void setReloadItemsFromCashe(bool reload) override;
};

} // namespace Karvello::Ui
