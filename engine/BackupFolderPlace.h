#pragma once

#include "platform/Storage.h"

#include <QString>

#include <optional>

// Where backups may be kept. An application's data folder and the backup folder must never overlap: a
// reset or a restore empties the data folder, and would delete the backups with it.
namespace Karvello::BackupFolderPlace {

// Why `folder` cannot be chosen as the backup folder, in a sentence for the person choosing it; none
// when it can. Refused are a folder inside one of the phone's data roots (an application's backup
// folder there would be its own data folder) and an application's own folder inside a backup folder,
// or a folder within one (the applications' folders would land inside it). Blocking.
std::optional<QString> Refusal(const platform::StorageFolder& folder);

// Throws platform::Error (AccessDenied) when the data folder holds the backup folder of the settings
// or lies inside it, so that emptying it would delete backups. Blocking.
void checkApartFromData(const platform::StorageFolder& dataFolder);

} // namespace Karvello::BackupFolderPlace
