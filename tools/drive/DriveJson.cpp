/*
 * Turns engine records into JSON arrays, with one object per record and its keys in the order
 * written here.
 */
#include "DriveJson.h"

namespace drive {

namespace {

// A null string becomes JSON null while an empty one stays "", so a reader of the output can tell
// the two apart.
nlohmann::ordered_json text(const QString& value)
{
    if (value.isNull())
        return nullptr;
    return value.toStdString();
}

} // namespace

nlohmann::ordered_json appsJson(const std::vector<std::shared_ptr<Karvello::AppInfo>>& apps)
{
    // Made an array from the start: a default value would print as null, not [], when there are no
    // records.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& app : apps) {
        list.push_back({{"FamilyName", text(app->FamilyName())},
                        {"FullName", text(app->FullName())},
                        {"DisplayName", text(app->DisplayName())},
                        {"IsLegacyApp", app->IsLegacyApp()},
                        {"Version", text(app->Version())},
                        {"Publisher", text(app->Publisher())},
                        {"DataFolder", text(app->DataFolder())}});
    }
    return list;
}

nlohmann::ordered_json backupsJson(const std::vector<Karvello::AppBackupInfoPtr>& backups)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& backup : backups) {
        // Stays null unless the backup has a size, so a size of 0 prints as 0.
        nlohmann::ordered_json size = nullptr;
        if (backup->ZipFileSize())
            size = *backup->ZipFileSize();
        list.push_back({{"BackupName", text(backup->BackupName())},
                        {"IsSingleFile", backup->IsSingleFile()},
                        {"IsMinAppBackupInfo", backup->IsMinAppBackupInfo()},
                        {"ZipFileSize", size}});
    }
    return list;
}

} // namespace drive
