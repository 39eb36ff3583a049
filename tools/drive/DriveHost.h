#pragma once

#include "engine/EngineHost.h"

namespace drive {

// The engine's view of the interface, for a run without one: the backup folder given on the command
// line, nothing shown, the user's settings never read or written.
class DriveHost : public Karvello::EngineHost {
public:
    explicit DriveHost(QString backupFolder) : m_backupFolder(std::move(backupFolder)) {}

    QString BackupFolder() const override { return m_backupFolder; }
    std::optional<platform::StorageFolder> BackupFolder_Storage() const override
    {
        if (m_backupFolder.isEmpty())
            return std::nullopt;
        return platform::StorageFolder::tryFromPath(m_backupFolder);
    }
    Karvello::AppTheme appTheme() const override { return Karvello::AppTheme::Light; }
    void SetBusy(bool, const QString&, const QString&, std::function<void()>, std::optional<double>, bool) override {}
    void setReloadItemsFromCashe(bool) override {}

private:
    QString m_backupFolder;
};

} // namespace drive
