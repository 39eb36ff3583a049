#pragma once

#include "platform/Pickers.h"
#include "platform/Storage.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

// Storage operations that leave the process: the file browser and the folder picker.
namespace OrvHelper::StorageHelper {

// Opens folder in the file browser; true when a handler took it.
QCoro::Task<bool> LaunchFolderAsync(platform::StorageFolder folder);

// Shows the folder picker in list view at suggestedStartLocation, after setSettings (when given) has
// adjusted it. The chosen folder, stored in the future-access list under futureAccessListFolderToken
// when addToFutureAccessList is set; none when the user cancelled or no picker is installed.
QCoro::Task<std::optional<platform::StorageFolder>>
PickSingleFolderAsync(std::function<void(platform::FolderPickerSettings&)> setSettings,
                      std::optional<platform::PickerLocationId> suggestedStartLocation, bool addToFutureAccessList,
                      QString futureAccessListFolderToken);

} // namespace OrvHelper::StorageHelper
