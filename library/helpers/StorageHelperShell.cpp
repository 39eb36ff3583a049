/*
 * Hands a folder to the desktop's launcher, and lets the user choose one through the installed
 * picker. Both are coroutines that take their arguments by value, so these stay alive while the
 * caller awaits. A picked path becomes a folder object and, on request, an entry in the
 * future-access list.
 */
#include "StorageHelperShell.h"

#include "platform/FutureAccessList.h"
#include "platform/Launcher.h"
#include "platform/Worker.h"

namespace OrvHelper::StorageHelper {

QCoro::Task<bool> LaunchFolderAsync(platform::StorageFolder folder)
{
    // The desktop's launcher waits a moment for the handler's answer.
    co_return co_await platform::runOnWorker({},
                                             [folder] { return platform::Launcher::current().launchFolder(folder); });
}

QCoro::Task<std::optional<platform::StorageFolder>>
PickSingleFolderAsync(std::function<void(platform::FolderPickerSettings&)> setSettings,
                      std::optional<platform::PickerLocationId> suggestedStartLocation, bool addToFutureAccessList,
                      QString futureAccessListFolderToken)
{
    platform::Pickers* pickers = platform::Pickers::current();
    if (!pickers)
        co_return std::nullopt;
    platform::FolderPickerSettings settings;
    settings.suggestedStartLocation = suggestedStartLocation;
    settings.viewMode = platform::PickerViewMode::List;
    // Runs after the defaults are set, so the callback can override both the start location and
    // the list view.
    if (setSettings)
        setSettings(settings);
    const std::optional<QString> path = co_await pickers->pickSingleFolder(std::move(settings));
    if (!path)
        co_return std::nullopt;
    platform::StorageFolder folder = platform::StorageFolder::fromPath(*path);
    // A cancelled pick has already returned, so it leaves the list untouched.
    if (addToFutureAccessList)
        platform::FutureAccessList::addOrReplace(futureAccessListFolderToken, folder);
    co_return folder;
}

} // namespace OrvHelper::StorageHelper
