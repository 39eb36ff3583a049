// Restoring, resetting and deleting from the application page.
#include "AppInfoPageModel.h"

#include "ui/SettingsService.h"
#include "ui/Views/Busy.h"
#include "ui/kit/Commands.h"

#include "engine/ErrorReport.h"
#include "library/culture/CultureHelper.h"
#include "library/ui/ToastNotification.h"
#include "library/ui/UIDialogs.h"
#include "platform/Worker.h"

namespace Karvello::Ui {

namespace {
using OrvHelper::CultureHelper::getLocalizedString;
using RestoreResult = AppInfoCached::RestoreResult;

void toast(bool success, const QString& text)
{
    OrvHelper::UI::ShowToastNotification(success ? QStringLiteral("symbol_ok.png") : QStringLiteral("symbol_error.png"),
                                         text, OrvHelper::UI::NotificationAudioNames::Default, QString());
}

// The result and message are taken by value so that they live in this coroutine's frame:
// ErrorReportMsg gets a pointer to the result, which has to stay valid while the dialog is
// awaited.
QCoro::Task<> report(RestoreResult result, QString message)
{
    co_await Helper::ErrorReportMsg(&result, std::move(message), getLocalizedString(QStringLiteral("Close")),
                                    QStringLiteral("Send Email"));
}

// The confirmation with its "do not show again" box; a ticked box counts only with yes.
QCoro::Task<bool> confirmed(AppBackupInfoPtr backup, QString title, QString question,
                            bool (SettingsService::*get)() const, void (SettingsService::*set)(bool))
{
    // The getter and setter come in as member pointers, so restoring and deleting share this
    // dialog while each keeps its own setting. The setting reads "ask first": true shows the
    // question, false skips it.
    SettingsService& settings = SettingsService::Instance();
    if (!(settings.*get)())
        co_return true;
    const OrvHelper::UI::ShowMessageYesNoWithCheckBoxResult answer =
        co_await OrvHelper::UI::ShowMessageYesNoWithCheckBox(
            backup->BackupName() + QStringLiteral("\n\r") + question,
            getLocalizedString(QStringLiteral("DoNotShowAgain"), QStringLiteral("Do not show again.")), false, title,
            getLocalizedString(QStringLiteral("Yes")), getLocalizedString(QStringLiteral("No")));
    // A no leaves before the box is read. Box ticked and no: the setting stays true and the
    // question comes again next time. Box ticked and yes: it becomes false, and the next call
    // returns true at the first test without a dialog.
    if (!answer.IsYes)
        co_return false;
    // An answer that carries no box state counts as not ticked.
    if (answer.CheckBox_IsChecked.value_or(false))
        (settings.*set)(false);
    co_return true;
}
} // namespace

// Returns false when a guard or one of the questions stopped the restore. True means that it ran
// to its end, whatever the result; the user has been told of a failure by then.
QCoro::Task<bool> AppInfoPageModel::Backup_Restore(AppBackupInfoPtr backup)
{
    // Tested before the first await. The restoring flag goes up before any question is shown, so a
    // second call made while a dialog is open ends here.
    if (!m_appInfo || m_isRefreshingInfo || m_isRefreshingBackups || !backup || m_isRestoring)
        co_return false;
    // The page model can be destroyed while this coroutine is suspended. After an await, members
    // may be touched only once self has been tested.
    QPointer<AppInfoPageModel> self(this);
    // The shared pointer keeps this record alive across the awaits, even when the page switches to
    // another one meanwhile.
    const std::shared_ptr<const Karvello::AppInfo> app = m_appInfo;
    kit::ScopedFlag restoring([self](bool value) {
        if (self)
            self->setIsRestoring(value);
    });
    // One title serves both questions, the general confirmation and the one about the version.
    const QString title = getLocalizedString(QStringLiteral("RestoreAppDataTitle"));
    if (!co_await confirmed(backup, title, getLocalizedString(QStringLiteral("RestoreReplacesData")),
                            &SettingsService::Confirmation_BackupRestore,
                            &SettingsService::setConfirmation_BackupRestore))
        co_return false;
    // Asked whatever the setting: a backup of another version, or of an application not installed.
    const bool sameVersion =
        co_await platform::runOnWorker(std::stop_token(), [backup] { return backup->SameAppInstalledVersion(); });
    // The test short-circuits: with the same version no second question is asked, and with another
    // one a no ends the restore before any data is touched.
    if (!sameVersion && !co_await OrvHelper::UI::ShowMessageYesNo(
                            getLocalizedString(QStringLiteral("TheVersionIsDifferent")), title,
                            getLocalizedString(QStringLiteral("Yes")), getLocalizedString(QStringLiteral("No"))))
        co_return false;

    Busy::Raise(getLocalizedString(QStringLiteral("RestoringAppData")));
    // On a copy: the page refreshes its record when the window is activated again.
    const std::optional<platform::StorageFolder> dataFolder =
        co_await platform::runOnWorker(std::stop_token(), [copy = *app] { return copy.GetDataFolderFromPath(); });
    // The folder is passed on even when it is empty, so RestoreData has to deal with that case. A
    // default stop_token has no stop state, so the restore cannot be cancelled once begun.
    const RestoreResult result = co_await backup->RestoreData(dataFolder, std::stop_token());
    if (result.Success) {
        toast(true, getLocalizedString(QStringLiteral("DataHasBeenRestoredSuccessfully")));
    } else {
        const QString failed = getLocalizedString(QStringLiteral("CannotRestoringData"));
        toast(false, failed);
        co_await report(result, failed);
    }
    Busy::Lower();
    // The guard is let go and the flag cleared by hand, because it has to be down before the size
    // refresh starts and not only when the frame ends.
    restoring.release();
    if (self) {
        setIsRestoring(false);
        RefreshSizeCommand()->Execute();
    }
    co_return true;
}

// Follows the same course as Backup_Restore with its own flag, but its question has no setting to
// turn it off, and the value returned is the real outcome of the reset.
QCoro::Task<bool> AppInfoPageModel::Backup_ResetData()
{
    if (!m_appInfo || m_isRefreshingInfo || m_isResetting)
        co_return false;
    QPointer<AppInfoPageModel> self(this);
    const std::shared_ptr<const Karvello::AppInfo> app = m_appInfo;
    kit::ScopedFlag resetting([self](bool value) {
        if (self)
            self->setIsResetting(value);
    });
    if (!co_await OrvHelper::UI::ShowMessageYesNo(getLocalizedString(QStringLiteral("ThisWillDeleteAppData")),
                                                  getLocalizedString(QStringLiteral("ResetAppDataTitle")),
                                                  getLocalizedString(QStringLiteral("Yes")),
                                                  getLocalizedString(QStringLiteral("No"))))
        co_return false;
    Busy::Raise(getLocalizedString(QStringLiteral("ResettingAppData")));
    const RestoreResult result = co_await app->ResetData();
    // Lowered before the outcome is shown, so the overlay is gone by the time the failure dialog
    // waits for the user.
    Busy::Lower();
    if (result.Success) {
        toast(true, getLocalizedString(QStringLiteral("DataHasBeenResetedSuccessfully")));
    } else {
        const QString failed = getLocalizedString(QStringLiteral("CannotResettingAppData"));
        toast(false, failed);
        co_await report(result, failed);
    }
    resetting.release();
    if (self) {
        setIsResetting(false);
        RefreshSizeCommand()->Execute();
    }
    co_return result.Success;
}

// Works on the backup alone and needs no application record. The refreshing flag of the backups
// doubles as the lock here, so a list refresh and a deletion exclude each other.
QCoro::Task<bool> AppInfoPageModel::Backup_Delete(AppBackupInfoPtr backup)
{
    if (m_isRefreshingInfo || m_isRefreshingBackups || !backup)
        co_return false;
    QPointer<AppInfoPageModel> self(this);
    if (!co_await confirmed(backup, getLocalizedString(QStringLiteral("DeleteBackupData")),
                            getLocalizedString(QStringLiteral("AreYouSure")),
                            &SettingsService::Confirmation_BackupDelete,
                            &SettingsService::setConfirmation_BackupDelete))
        co_return false;
    // The question may have stayed open for long, so the guards are tested again. The self test
    // has to come first, since the two flags are read through this.
    if (!self || m_isRefreshingInfo || m_isRefreshingBackups)
        co_return false;
    kit::ScopedFlag refreshing([self](bool value) {
        if (self)
            self->setIsRefreshingBackups(value);
    });
    // The backup's data folder is looked up only when it is not yet known. A missing root backup
    // folder and a failed lookup both leave it null and end in the same message.
    if (!backup->AppBackupDataFolder()) {
        const std::optional<platform::StorageFolder> backupFolder =
            co_await SettingsService::Instance().BackupFolder_Storage();
        if (backupFolder)
            backup->setAppBackupDataFolder(co_await platform::runOnWorker(
                std::stop_token(), [backup, folder = *backupFolder] { return backup->GetAppBackupFolder(folder); }));
        if (!backup->AppBackupDataFolder()) {
            // The flag is cleared before the message is awaited, so the backups are not blocked
            // while the dialog stays open.
            refreshing.release();
            if (self)
                setIsRefreshingBackups(false);
            co_await OrvHelper::UI::ShowMessage(getLocalizedString(QStringLiteral("CannotGetBackupDataFolder"),
                                                                   QStringLiteral("Cannot Get Backup Data Folder!")),
                                                QString(), getLocalizedString(QStringLiteral("Close")));
            co_return false;
        }
    }
    Busy::Raise(getLocalizedString(QStringLiteral("DeletingBackup"), QStringLiteral("Deleting Backup")));
    const RestoreResult result = co_await backup->DeleteBackupData();
    Busy::Lower();
    refreshing.release();
    // Without the page there is no list to update, but the caller still learns how the deletion
    // went.
    if (!self)
        co_return result.Success;
    setIsRefreshingBackups(false);
    if (result.Success) {
        // The selection is dropped before the record leaves the list, so it never points to a
        // backup the list no longer holds.
        if (backup == m_selectedBackup)
            setSelectedBackup(nullptr);
        m_backups->remove(backup);
    } else {
        co_await report(result, getLocalizedString(QStringLiteral("CannotDeleteBackupData"),
                                                   QStringLiteral("Cannot Delete Backup data!")) +
                                    QStringLiteral(" {") + backup->BackupName() + QStringLiteral("}"));
        // The dialog was another await, so the page is tested again before the last call on it.
        // False equals the result here, as only a failure reaches this branch.
        if (!self)
            co_return false;
    }
    CheckNShowNoBackups();
    co_return result.Success;
}

} // namespace Karvello::Ui
