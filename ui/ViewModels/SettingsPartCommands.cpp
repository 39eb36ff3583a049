// The settings section's commands: the backup folder chosen anew, the cache rebuilt or cleared, and
// the language stored for the next start.
#include "SettingsPartViewModel.h"

#include "ui/App/App.h"
#include "ui/SettingsService.h"
#include "ui/kit/Commands.h"

#include "engine/StatusBar.h"
#include "engine/cache/AppCache.h"
#include "library/culture/CultureHelper.h"
#include "library/ui/UIDialogs.h"
#include "platform/Error.h"
#include "platform/FutureAccessList.h"
#include "platform/Worker.h"

#include <QPointer>

namespace Karvello::Ui {

namespace {
using BackupFolderCheck::Problem;
using OrvHelper::CultureHelper::getLocalizedString;
using OrvHelper::CultureHelper::GetLocalizedString;

const QString backupFolderToken = QStringLiteral("BackupFolder");

// Tells the user why the folder chosen cannot hold the backups, and that the stored one stays.
QCoro::Task<> tellRefusedFolder(QString path, Problem problem)
{
    const QString message = problem == Problem::Missing
                                ? GetLocalizedString(QStringLiteral("SettingsPage_ChosenFolderMissing"), {}, {path})
                                : GetLocalizedString(QStringLiteral("SettingsPage_ChosenFolderReadOnly"), {}, {path});
    co_await OrvHelper::UI::ShowMessage(message,
                                        getLocalizedString(QStringLiteral("SettingsPage_BackupFolderNotChanged")),
                                        getLocalizedString(QStringLiteral("Close")));
}

QCoro::Task<Problem> check(QString path)
{
    co_return co_await platform::runOnWorker({}, [path] { return BackupFolderCheck::Check(path); });
}

QString pathOf(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const platform::Error& e) {
        return e.path();
    } catch (...) {
        return {};
    }
}

// Puts the earlier backup folder back, in the settings and in the future-access list.
void restoreBackupFolder(const QString& previous)
{
    SettingsService::Instance().setBackupFolder(previous);
    if (previous.isEmpty())
        return;
    try {
        if (const std::optional<platform::StorageFolder> folder = platform::StorageFolder::tryFromPath(previous))
            platform::FutureAccessList::addOrReplace(backupFolderToken, *folder);
    } catch (const std::exception&) {
        // The setting is what the application reads; the list only remembers the grant.
    }
}
} // namespace

kit::DelegateCommand* SettingsPartViewModel::ChangeBackupFolderCommand()
{
    if (!m_changeBackupFolderCommand)
        m_changeBackupFolderCommand =
            new kit::DelegateCommand([this] { kit::startCommand(ChangeBackupFolder()); }, this);
    return m_changeBackupFolderCommand;
}

kit::DelegateCommand* SettingsPartViewModel::ClearCasheCommand()
{
    if (!m_clearCasheCommand)
        m_clearCasheCommand =
            new kit::DelegateCommand([] { kit::startCommand(KarvelloHelper::Cache_Clear_UI()); }, this);
    return m_clearCasheCommand;
}

kit::DelegateCommand* SettingsPartViewModel::RebuildCacheCommand()
{
    if (!m_rebuildCacheCommand)
        m_rebuildCacheCommand =
            new kit::DelegateCommand([] { kit::startCommand(KarvelloHelper::Cache_Rebuild_UI()); }, this);
    return m_rebuildCacheCommand;
}

kit::DelegateCommand* SettingsPartViewModel::RestartForLangCommand()
{
    if (!_RestartForLangCommand)
        _RestartForLangCommand = new kit::DelegateCommand([this] { kit::startCommand(RestartForLang()); }, this);
    return _RestartForLangCommand;
}

QCoro::Task<> SettingsPartViewModel::RestartForLang()
{
    const std::optional<LangEntry> selected = SelectedLang();
    if (!selected)
        co_return;
    // Throws when the choice cannot be stored: the application then stays, and the user is told.
    SettingsService::Instance().setLanguageAsCultureInfo(selected->language);
    // The texts are read once per run: the new language shows from the next start.
    if (App* app = App::instance())
        emit app->closeWindow();
    co_return;
}

QCoro::Task<> SettingsPartViewModel::ChangeBackupFolder()
{
    QPointer<SettingsPartViewModel> self(this);
    kit::ScopedFlag changing([self](bool value) {
        if (self)
            self->setIsChangingBackupFolder(value);
    });
    SettingsService& settings = SettingsService::Instance();
    const QString previous = settings.BackupFolder();
    QString chosen;
    std::exception_ptr error;
    try {
        if (const std::optional<platform::StorageFolder> folder =
                co_await settings.ChangeBackupFolderUI(platform::PickerLocationId::Desktop, true))
            chosen = folder->path();
    } catch (...) {
        error = std::current_exception();
    }
    if (error) {
        co_await Helper::StatusBar_ProgressIndicator_Visible(false, QString());
        // Stored once the favourites were being made in it; else the folder went before it was opened.
        chosen = settings.BackupFolder() != previous ? settings.BackupFolder() : pathOf(error);
    }
    // The favourites open in a folder that takes no new file, and a folder gone by now gets none at
    // all: either way the backups would go where they cannot.
    const Problem problem = chosen.isEmpty() ? Problem::None : co_await check(chosen);
    if (problem != Problem::None) {
        restoreBackupFolder(previous);
        if (self)
            emit self->BackupFolderChanged();
        co_await tellRefusedFolder(chosen, problem);
    }
    if (self) {
        emit self->BackupFolderChanged();
        co_await self->CheckBackupFolder();
    }
    // Anything else is told as it is, once the page shows the folder that is stored; damaged
    // favourites refused the folder before.
    if (error && problem == Problem::None)
        std::rethrow_exception(error);
}

QCoro::Task<> SettingsPartViewModel::CheckBackupFolder()
{
    QPointer<SettingsPartViewModel> self(this);
    const QString path = BackupFolder();
    // Without a folder the page says so where the folder would be.
    Problem problem = Problem::None;
    if (!path.isEmpty())
        problem = co_await check(path);
    if (self && self->BackupFolder() == path)
        self->setBackupFolderProblem(problem);
}

} // namespace Karvello::Ui
