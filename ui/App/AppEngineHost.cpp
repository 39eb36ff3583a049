/*
 * Forwards what the engine asks straight to the settings, the busy overlay and the list page
 * model, keeping no copy here, so each call reaches them afresh.
 */
#include "AppEngineHost.h"

#include "ui/SettingsService.h"
#include "ui/ViewModels/AppsListPageModel.h"
#include "ui/Views/Busy.h"

namespace Karvello::Ui {

QString AppEngineHost::BackupFolder() const
{
    return SettingsService::Instance().BackupFolder();
}

std::optional<platform::StorageFolder> AppEngineHost::BackupFolder_Storage() const
{
    return SettingsService::Instance().OpenBackupFolder();
}

AppTheme AppEngineHost::appTheme() const
{
    return SettingsService::Instance().AppTheme();
}

void AppEngineHost::SetBusy(bool busy, const QString& text, const QString& subText, std::function<void()> cancel,
                            std::optional<double> progress, bool showDoNotLeave)
{
    // The engine's call carries nothing for the sixth argument, so it goes on as nullopt.
    Busy::SetBusy(busy, text, subText, std::move(cancel), progress, std::nullopt, showDoNotLeave);
}

void AppEngineHost::setReloadItemsFromCashe(bool reload)
{
    AppsListPageModel::ReloadItemsFromCashe = reload;
}

} // namespace Karvello::Ui
