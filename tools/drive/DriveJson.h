#pragma once

#include "engine/AppBackupInfo.h"
#include "engine/AppInfo.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

namespace drive {

// The records as the driver prints them: one JSON array on standard output.
nlohmann::ordered_json appsJson(const std::vector<std::shared_ptr<Karvello::AppInfo>>& apps);
nlohmann::ordered_json backupsJson(const std::vector<Karvello::AppBackupInfoPtr>& backups);

} // namespace drive
