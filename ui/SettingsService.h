#pragma once

#include "ui/kit/SettingsHelper.h"

#include "engine/EngineHost.h"
#include "library/culture/CultureInfoEx.h"
#include "platform/Pickers.h"
#include "platform/Storage.h"
#include "platform/archive/ZipArchive.h"

#include <QCoro/QCoroTask>
#include <QLocale>
#include <QString>
#include <QVariant>

#include <chrono>
#include <optional>

namespace Karvello::Ui {

// The one store of the user's settings, each a typed property over the application's settings
// container, and the operations on the backup folder. Keys are case-sensitive; a missing key reads as
// its default, an enumerated setting whose stored name does not parse as its fallback, and reading
// never rewrites what is stored.
class SettingsService {
public:
    static SettingsService& Instance();

    // Kept for the callers that name it; no operation reads it.
    static inline const QString DefaultLanguage = QStringLiteral("en-US");

    // "AppTheme", stored by name ("Light", "Dark"). Absent or unknown: the application's requested theme.
    // Setting it re-themes the window, the menu and the status bar at once; interface thread only.
    Karvello::AppTheme AppTheme() const;
    void setAppTheme(Karvello::AppTheme theme);

    // "CacheMaxDuration", two days unless changed; setting it also hands it to the application object.
    std::chrono::seconds CacheMaxDuration() const;
    void setCacheMaxDuration(std::chrono::seconds duration);

    // "BackupFolder": the full path of the folder of all backups and "Favorites.db"; "" for none.
    QString BackupFolder() const;
    void setBackupFolder(const QString& path);

    // "BackupCompressionLevel", stored by name; absent or unknown: NoCompression.
    platform::CompressionLevel BackupCompressionLevel() const;
    void setBackupCompressionLevel(platform::CompressionLevel level);

    // "BackupToSingleFile", false unless changed.
    bool BackupToSingleFile() const;
    void setBackupToSingleFile(bool value);
    // "Confirmation_BackupDelete" and "Confirmation_BackupRestore", true unless changed.
    bool Confirmation_BackupDelete() const;
    void setConfirmation_BackupDelete(bool value);
    bool Confirmation_BackupRestore() const;
    void setConfirmation_BackupRestore(bool value);

    // "Language": a culture name, "" for the system's language. Setting it also applies it.
    QString Language() const;
    void setLanguage(const QString& name);

    // None while "Language" is empty. Setting none stores ""; setting a culture stores and applies it.
    std::optional<OrvHelper::CultureInfoEx> LanguageAsCultureInfo() const;
    void setLanguageAsCultureInfo(const std::optional<OrvHelper::CultureInfoEx>& culture);

    // The reading order of the texts of the current language.
    Qt::LayoutDirection FlowDirection() const;

    // The stored backup folder opened; none when none is stored or it cannot be opened (gone, not a
    // folder, refused). Never fails, and keeps the setting. The blocking form is for workers.
    QCoro::Task<std::optional<platform::StorageFolder>> BackupFolder_Storage() const;
    std::optional<platform::StorageFolder> OpenBackupFolder() const;
    // The error of an operation that needs the backup folder when BackupFolder_Storage has none: it
    // names the stored folder and tells the person to connect its drive or choose another.
    platform::Error BackupFolderMissing() const;

    // Lets the user pick the backup folder and stores it; with InitializeFavoritesDB, the favourites
    // database is then created in it when missing. None when the user cancelled, or chose a folder that
    // the engine refuses to keep backups in, which the user is told why: nothing changes.
    // Errors are not caught; the path stays stored once it was.
    QCoro::Task<std::optional<platform::StorageFolder>>
    ChangeBackupFolderUI(std::optional<platform::PickerLocationId> suggestedStartLocation, bool InitializeFavoritesDB);

    // The sub-folder of that name in the backup folder, opened or created; none without a backup folder.
    QCoro::Task<std::optional<platform::StorageFolder>> BackupFolder_CreateFolder(QString folderName) const;

    // Apply a culture without storing it: the stored one, one by name, or the one given.
    void SetCurrentCultureInfo(bool changeUICulture);
    void SetCurrentCultureInfo(const QString& cul, bool changeUICulture);
    void SetCurrentCultureInfo(const std::optional<QLocale>& cul, bool changeUICulture);
    // Store and apply a culture, and on request show the interface in it at once.
    void SetLanguage(const std::optional<QLocale>& cul, bool changeUICulture, bool refreshUI);
    // Shows the current page and the menu anew in the current language and theme.
    void RefreshUI(std::optional<QVariant> param);

private:
    SettingsService() = default;

    kit::SettingsHelper _helper;
};

} // namespace Karvello::Ui
