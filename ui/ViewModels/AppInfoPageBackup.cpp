// Backing up the application from its page, and asking before a backup would replace another.
#include "AppInfoPageModel.h"

#include "ui/App/App.h"
#include "ui/SettingsService.h"
#include "ui/Views/Busy.h"
#include "ui/Views/EditText.h"
#include "ui/kit/Commands.h"

#include "engine/ErrorReport.h"
#include "engine/InputScopes.h"
#include "library/culture/CultureHelper.h"
#include "library/helpers/StorageHelperReCreate.h"
#include "library/helpers/StringHelper.h"
#include "library/ui/ToastNotification.h"
#include "library/ui/UIDialogs.h"
#include "platform/Worker.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace Karvello::Ui {

namespace {
using OrvHelper::CultureHelper::getLocalizedString;

// Whether the application's folder holds an item that a backup of that name would replace: its file
// (single file) or folder, the same clean name ignoring case, as the phone's storage matches names.
bool folderHoldsBackup(const std::optional<platform::StorageFolder>& appFolder, const QString& target)
{
    // Without a folder there is no earlier backup to replace.
    if (!appFolder)
        return false;
    for (const platform::StorageFolder::Item& item : appFolder->items()) {
        // An item is a variant, and the visitor takes the name of whichever kind it holds. The
        // kind is not compared: for the target "May", a file "may" counts as well as a folder
        // "MAY".
        const QString name = std::visit([](const auto& i) { return i.name(); }, item);
        if (name.compare(target, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Where a backup of the application's own folder lies; empty for a collection member or when unknown.
std::filesystem::path placeOf(const AppBackupInfo& backup)
{
    if (backup.IsMinAppBackupInfo())
        return {};
    // The file itself, when known, is the most direct answer; the folder is only consulted without
    // it.
    if (backup.BackupFile())
        return backup.BackupFile()->hostPath();
    if (!backup.AppBackupDataFolder())
        return {};
    // A single file not yet opened is found by its name: the folder /b/app and the zip name x.zip
    // give /b/app/x.zip.
    if (backup.IsSingleFile())
        return backup.AppBackupDataFolder()->hostPath() / backup.ZipFileName().toStdString();
    return backup.AppBackupDataFolder()->hostPath();
}
} // namespace

// Only asks for the name, proposing one made from the current date; backupNamed does the work once
// the user confirms.
void AppInfoPageModel::Backup()
{
    if (!m_appInfo || m_isRefreshingInfo || m_isRefreshingBackups)
        return;
    // The box stays open after this method returns, and the page's model may be destroyed
    // meanwhile. The callback then finds self null and does nothing.
    QPointer<AppInfoPageModel> self(this);
    EditText::Show(
        [self](const QString& name) {
            if (self)
                kit::startCommand(self->backupNamed(name));
        },
        OrvHelper::StringHelper::InvalidFileNameChars(), m_appInfo->GenBackupNameFromDateNow(),
        getLocalizedString(QStringLiteral("BackupName")),
        getLocalizedString(QStringLiteral("SomeCharactersAreNotAllowed")), App::DefaultModalBackground(),
        getLocalizedString(QStringLiteral("OK")), getLocalizedString(QStringLiteral("Cancel")), {}, false, {},
        Helper::GenInputScope({platform::InputScope::Url}));
}

QCoro::Task<> AppInfoPageModel::backupNamed(QString name)
{
    // Checked again although Backup() did: a refresh may have begun, or the application gone,
    // while the box was open.
    if (!m_appInfo || m_isRefreshingInfo || m_isRefreshingBackups)
        co_return;
    QPointer<AppInfoPageModel> self(this);
    // Keeps the application alive across the awaits, and lets the end of the method tell whether
    // the page still shows the same one.
    const std::shared_ptr<const Karvello::AppInfo> app = m_appInfo;
    // The callback goes through self, not this, since the coroutine can outlast the model.
    kit::ScopedFlag refreshing([self](bool value) {
        if (self)
            self->setIsRefreshingBackups(value);
    });
    const SettingsService& settings = SettingsService::Instance();
    // Read once, so that the name checked below and the layout written later agree even if the
    // setting changes while the user is being asked.
    const bool singleFile = settings.BackupToSingleFile();
    const std::optional<platform::StorageFolder> backupFolder = co_await settings.BackupFolder_Storage();

    // This must be the name the backup gets on disk. A cleaned name "May" is looked for as
    // "May.zip" for a single file and as "May" for a folder.
    const QString target =
        OrvHelper::StorageHelper::CleanName(name) + (singleFile ? QStringLiteral(".zip") : QString());
    bool replaces = false;
    // Without a backup folder there is nothing to look through; the error for that is raised
    // later, inside the try block.
    if (backupFolder)
        replaces = co_await platform::runOnWorker(std::stop_token(), [app, folder = *backupFolder, target] {
            return folderHoldsBackup(app->GetAppBackupFolder(folder), target);
        });
    // A listed backup of exactly that name (a collection member, the other layout) would stand beside
    // the new one under the same name: the user is asked too.
    const bool named = std::any_of(m_backups->items().begin(), m_backups->items().end(),
                                   [&name](const AppBackupInfoPtr& backup) { return backup->BackupName() == name; });
    if (replaces || named) {
        const bool yes = co_await OrvHelper::UI::ShowMessageYesNo(
            OrvHelper::CultureHelper::GetLocalizedString(QStringLiteral("ThereIsABackupWithSameNameQ"), {}, {name}),
            QString(), getLocalizedString(QStringLiteral("Yes")), getLocalizedString(QStringLiteral("No")));
        // The model may have been destroyed while the question was open. Either way nothing has
        // been written yet.
        if (!yes || !self)
            co_return;
    }

    // From here to Busy::Lower no path returns early, and the catch takes every exception, so the
    // busy display is taken down again.
    Busy::Raise(getLocalizedString(QStringLiteral("BackingUpAppData")));
    std::optional<Karvello::AppInfo::BackupResult> result;
    try {
        // Thrown here so that a missing folder is reported the same way as a backup that failed
        // midway.
        if (!backupFolder)
            throw settings.BackupFolderMissing();
        result = co_await app->BackupDataInBackupFolder(*backupFolder, name, settings.BackupCompressionLevel(),
                                                        std::stop_token(), true, singleFile);
    } catch (...) {
        // A fresh result carries the exception to the report below, whatever state the old one was
        // in.
        result.emplace();
        result->setException(std::current_exception());
    }
    // The list changes only if the page still shows this application. The backup exists all the
    // same, and the notice of success below does not depend on this.
    if (self && result && result->Success && self->m_appInfo == app) {
        setShowNoBackups(false);
        // Has to run before the new row is added: that row lies at the new backup's own place and
        // would be dropped with the replaced ones.
        if (replaces)
            co_await dropReplacedRows(result->Result);
        // The await above may have outlasted the model.
        if (self)
            m_backups->addSorted(result->Result);
    }
    Busy::Lower();

    const QString failed = getLocalizedString(QStringLiteral("CannotBackupAppData"));
    if (result && result->Success) {
        OrvHelper::UI::ShowToastNotification(QStringLiteral("symbol_ok.png"),
                                             getLocalizedString(QStringLiteral("DataHasBeenBackedUpSuccessfully")),
                                             OrvHelper::UI::NotificationAudioNames::Default, QString());
    } else {
        OrvHelper::UI::ShowToastNotification(QStringLiteral("symbol_error.png"), failed,
                                             OrvHelper::UI::NotificationAudioNames::Default, QString());
        co_await Helper::ErrorReportMsg(result ? &*result : nullptr, failed,
                                        getLocalizedString(QStringLiteral("Close")), QStringLiteral("Send Email"));
    }
}

// Works in three steps: copy rows and places here, test them against the disk on a worker, then
// remove rows here. The list model is thus never touched from the worker.
QCoro::Task<> AppInfoPageModel::dropReplacedRows(AppBackupInfoPtr newBackup)
{
    QPointer<AppInfoPageModel> self(this);
    std::vector<std::pair<AppBackupInfoPtr, std::filesystem::path>> listed;
    for (const AppBackupInfoPtr& backup : m_backups->items()) {
        std::filesystem::path place = placeOf(*backup);
        // A row without a known place is left alone. An empty path does not exist, so the test
        // below would take its backup for gone.
        if (!place.empty())
            listed.emplace_back(backup, std::move(place));
    }
    const std::filesystem::path placed = placeOf(*newBackup);
    // A row whose backup is gone, or whose place is now the new backup's own, stands for nothing else:
    // deleting it would delete the new backup.
    const std::vector<AppBackupInfoPtr> replaced =
        co_await platform::runOnWorker(std::stop_token(), [listed = std::move(listed), placed] {
            std::vector<AppBackupInfoPtr> gone;
            for (const auto& [backup, place] : listed) {
                std::error_code error;
                // symlink_status does not follow a link, so a link whose target is missing still
                // counts as present.
                const bool exists = std::filesystem::exists(std::filesystem::symlink_status(place, error));
                // equivalent compares what the paths lead to, not their text, so two spellings of
                // one place match. When it fails it returns false and the row stays.
                if (!exists || std::filesystem::equivalent(place, placed, error))
                    gone.push_back(backup);
            }
            return gone;
        });
    if (!self)
        co_return;
    for (const AppBackupInfoPtr& backup : replaced) {
        // The selection is dropped first, so that it does not go on naming a backup that has left
        // the list.
        if (backup == m_selectedBackup)
            setSelectedBackup(nullptr);
        m_backups->remove(backup);
    }
}

} // namespace Karvello::Ui
