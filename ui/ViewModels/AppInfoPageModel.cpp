// The application page's state, its commands and its navigation hooks.
#include "AppInfoPageModel.h"

#include "ui/kit/Commands.h"
#include "ui/kit/NavigationService.h"

#include "engine/StatusBar.h"

namespace Karvello::Ui {

namespace {
// The page's name for the navigation service, shared by both overloads of NavigateToAppInfoPage.
const QString appInfoPage = QStringLiteral("AppInfoPage");

} // namespace

// The list model is a child of this object, which deletes it.
AppInfoPageModel::AppInfoPageModel(QObject* parent) : ViewModelBase(parent), m_backups(new BackupListModel(this)) {}

// Asks what still runs to stop but does not wait for it. A run's coroutine can therefore resume
// after this object is gone and has to check for that before using it.
AppInfoPageModel::~AppInfoPageModel()
{
    cancelRun(RefreshInfo_Run);
    cancelRun(RefreshSize_Run);
    cancelRun(RefreshBackups_Run);
}

// Only the full name travels as the navigation parameter. The object itself waits in the session
// state under that name, where OnNavigatedToAsync looks for it.
QCoro::Task<> AppInfoPageModel::NavigateToAppInfoPage(std::shared_ptr<AppInfoCached> appInfoCached)
{
    if (!appInfoCached)
        co_return;
    const QString key = appInfoCached->FullName();
    QVariantHash& session = SessionState();
    // An entry already under this name is kept, so opening the same application again does not
    // exchange the object.
    if (!session.contains(key))
        session.insert(key, QVariant::fromValue(appInfoCached));
    co_await kit::NavigationService::instance()->NavigateAsync(appInfoPage, key);
}

// Stores nothing in the session state: the page has only the name to go by, unless an entry under
// the same name is there already.
QCoro::Task<> AppInfoPageModel::NavigateToAppInfoPage(QString fullOrFamilyName)
{
    if (fullOrFamilyName.isEmpty())
        co_return;
    co_await kit::NavigationService::instance()->NavigateAsync(appInfoPage, fullOrFamilyName);
}

// Holds each slot to one current run. If A is in the slot, A is asked to stop and B takes its
// place; whoever holds A can see that the slot no longer matches and leave the page alone.
AppInfoPageModel::RunPtr AppInfoPageModel::startRun(RunPtr& slot)
{
    cancelRun(slot);
    slot = std::make_shared<Run>();
    return slot;
}

void AppInfoPageModel::cancelRun(RunPtr& slot)
{
    // This is only a request: the run ends when its own code looks at the token. Clearing the slot
    // does not destroy a run whose coroutine still shares it.
    if (slot)
        slot->stop.request_stop();
    slot = nullptr;
}

// State.

void AppInfoPageModel::setAppInfo(std::shared_ptr<Karvello::AppInfo> app)
{
    // Compares pointers, not contents: a newly made object for the same application still raises
    // the signal, so the views read its values again.
    if (m_appInfo == app)
        return;
    m_appInfo = std::move(app);
    emit AppInfoChanged();
}

QString AppInfoPageModel::displayName() const
{
    // No application is set before a lookup succeeds or after ResetData, so this getter and those
    // below return empty values then.
    return m_appInfo ? m_appInfo->DisplayName() : QString();
}

QString AppInfoPageModel::publisher() const
{
    return m_appInfo ? m_appInfo->Publisher() : QString();
}

QString AppInfoPageModel::version() const
{
    return m_appInfo ? m_appInfo->Version() : QString();
}

QString AppInfoPageModel::familyName() const
{
    return m_appInfo ? m_appInfo->FamilyName() : QString();
}

QString AppInfoPageModel::installedLocation() const
{
    return m_appInfo ? m_appInfo->InstalledLocation() : QString();
}

QString AppInfoPageModel::dataFolder() const
{
    return m_appInfo ? m_appInfo->DataFolder() : QString();
}

QByteArray AppInfoPageModel::logo() const
{
    return m_appInfo ? m_appInfo->Logo() : QByteArray();
}

void AppInfoPageModel::setDataSize(const QString& size)
{
    update(m_dataSize, size, &AppInfoPageModel::DataSizeChanged);
}

void AppInfoPageModel::setSelectedBackup(AppBackupInfoPtr backup)
{
    update(m_selectedBackup, backup, &AppInfoPageModel::SelectedBackupChanged);
}

int AppInfoPageModel::selectedBackupIndex() const
{
    // -1 is the index for no selection, as views expect.
    return m_selectedBackup ? m_backups->indexOf(m_selectedBackup) : -1;
}

void AppInfoPageModel::setSelectedBackupIndex(int row)
{
    // Goes through the object's setter, so selecting by row and selecting by object raise the same
    // signal.
    setSelectedBackup(m_backups->at(row));
}

void AppInfoPageModel::setShowNoBackups(bool value)
{
    update(m_showNoBackups, value, &AppInfoPageModel::ShowNoBackupsChanged);
}

void AppInfoPageModel::setCanRefreshInfo(bool value)
{
    update(m_canRefreshInfo, value, &AppInfoPageModel::CanRefreshInfoChanged);
}

void AppInfoPageModel::setCanRefreshDataSize(bool value)
{
    update(m_canRefreshDataSize, value, &AppInfoPageModel::CanRefreshDataSizeChanged);
}

void AppInfoPageModel::setCanRefreshBackups(bool value)
{
    update(m_canRefreshBackups, value, &AppInfoPageModel::CanRefreshBackupsChanged);
}

// Each activity flag also sets the can-refresh flags it blocks to its negation.

void AppInfoPageModel::setIsRefreshingInfo(bool value)
{
    // A lookup of the application blocks all three refreshes.
    update(m_isRefreshingInfo, value, &AppInfoPageModel::IsRefreshingInfoChanged);
    setCanRefreshInfo(!value);
    setCanRefreshBackups(!value);
    setCanRefreshDataSize(!value);
}

void AppInfoPageModel::setIsRefreshingDataSize(bool value)
{
    // The backups may still be refreshed while the size is being measured, so their flag is left
    // alone.
    update(m_isRefreshingDataSize, value, &AppInfoPageModel::IsRefreshingDataSizeChanged);
    setCanRefreshInfo(!value);
    setCanRefreshDataSize(!value);
}

void AppInfoPageModel::setIsRefreshingBackups(bool value)
{
    // Leaves the data size flag alone, for the same reason the other way round.
    update(m_isRefreshingBackups, value, &AppInfoPageModel::IsRefreshingBackupsChanged);
    setCanRefreshInfo(!value);
    setCanRefreshBackups(!value);
}

void AppInfoPageModel::setIsRestoring(bool value)
{
    update(m_isRestoring, value, &AppInfoPageModel::IsRestoringChanged);
    setCanRefreshInfo(!value);
    setCanRefreshBackups(!value);
    setCanRefreshDataSize(!value);
}

void AppInfoPageModel::setIsResetting(bool value)
{
    // Resetting concerns the application's data, so only the information and the size are held
    // back.
    update(m_isResetting, value, &AppInfoPageModel::IsResettingChanged);
    setCanRefreshInfo(!value);
    setCanRefreshDataSize(!value);
}

void AppInfoPageModel::CheckNShowNoBackups()
{
    setShowNoBackups(m_backups->count() == 0);
}

AppBackupInfoPtr AppInfoPageModel::backupOf(const QVariant& row) const
{
    // The row arrives from the interface as a variant. One that is missing or no number gives null
    // instead of row 0, which toInt would return.
    bool ok = false;
    const int index = row.toInt(&ok);
    return ok ? m_backups->at(index) : nullptr;
}

// Commands: made on first read and kept.

kit::DelegateCommand* AppInfoPageModel::RefreshInfoCommand()
{
    // The second lambda is the condition for running the command. It reads the flag when asked, so
    // it follows the setters above without the command being remade.
    if (!m_refreshInfoCommand)
        m_refreshInfoCommand = new kit::DelegateCommand(
            kit::starting([this] { return RefreshInfo(); }), [this] { return m_canRefreshInfo; }, this);
    return m_refreshInfoCommand;
}

kit::DelegateCommand* AppInfoPageModel::RefreshBackupsCommand()
{
    if (!m_refreshBackupsCommand)
        m_refreshBackupsCommand = new kit::DelegateCommand(
            kit::starting([this] { return RefreshBackups(); }), [this] { return m_canRefreshBackups; }, this);
    return m_refreshBackupsCommand;
}

kit::DelegateCommand* AppInfoPageModel::RefreshSizeCommand()
{
    if (!m_refreshSizeCommand)
        m_refreshSizeCommand = new kit::DelegateCommand(
            kit::starting([this] { return RefreshSize(); }), [this] { return m_canRefreshDataSize; }, this);
    return m_refreshSizeCommand;
}

kit::DelegateCommand* AppInfoPageModel::BackupCommand()
{
    // Has no condition of its own: Backup() returns at once while a refresh is running or no
    // application is shown.
    if (!m_backupCommand)
        m_backupCommand = new kit::DelegateCommand([this] { Backup(); }, this);
    return m_backupCommand;
}

kit::DelegateCommand* AppInfoPageModel::Backup_DeleteCommand()
{
    // The row is turned into its backup before the task starts, so a list that changes while the
    // user is asked cannot shift the action to another backup. The empty braces mean no condition.
    if (!m_backupDeleteCommand)
        m_backupDeleteCommand = new kit::DelegateCommand(
            [this](const QVariant& row) { kit::startCommand(Backup_Delete(backupOf(row))); }, {}, this);
    return m_backupDeleteCommand;
}

kit::DelegateCommand* AppInfoPageModel::Backup_RestoreCommand()
{
    if (!m_backupRestoreCommand)
        m_backupRestoreCommand = new kit::DelegateCommand(
            [this](const QVariant& row) { kit::startCommand(Backup_Restore(backupOf(row))); }, {}, this);
    return m_backupRestoreCommand;
}

kit::DelegateCommand* AppInfoPageModel::Backup_OpenZipFileCommand()
{
    if (!m_backupOpenZipFileCommand)
        m_backupOpenZipFileCommand = new kit::DelegateCommand(
            [this](const QVariant& row) { kit::startCommand(Backup_OpenZipFile(backupOf(row))); }, {}, this);
    return m_backupOpenZipFileCommand;
}

QCoro::Task<bool> AppInfoPageModel::Backup_RestoreSelected()
{
    // Not a coroutine itself: it passes on the task for the backup selected at the time of the
    // call, and a later change of selection has no effect on it.
    return Backup_Restore(m_selectedBackup);
}

QCoro::Task<bool> AppInfoPageModel::Backup_DeleteSelected()
{
    return Backup_Delete(m_selectedBackup);
}

kit::DelegateCommand* AppInfoPageModel::Backup_RestoreSelectedCommand()
{
    if (!m_backupRestoreSelectedCommand)
        m_backupRestoreSelectedCommand =
            new kit::DelegateCommand([this] { kit::startCommand(Backup_RestoreSelected()); }, this);
    return m_backupRestoreSelectedCommand;
}

kit::DelegateCommand* AppInfoPageModel::Backup_DeleteSelectedCommand()
{
    if (!m_backupDeleteSelectedCommand)
        m_backupDeleteSelectedCommand =
            new kit::DelegateCommand([this] { kit::startCommand(Backup_DeleteSelected()); }, this);
    return m_backupDeleteSelectedCommand;
}

kit::DelegateCommand* AppInfoPageModel::Backup_ResetDataCommand()
{
    if (!m_backupResetDataCommand)
        m_backupResetDataCommand = new kit::DelegateCommand([this] { kit::startCommand(Backup_ResetData()); }, this);
    return m_backupResetDataCommand;
}

kit::DelegateCommand* AppInfoPageModel::Backup_SelectedOpenZipFileCommand()
{
    if (!m_backupSelectedOpenZipFileCommand)
        m_backupSelectedOpenZipFileCommand =
            new kit::DelegateCommand([this] { kit::startCommand(Backup_OpenZipFile(m_selectedBackup)); }, this);
    return m_backupSelectedOpenZipFileCommand;
}

kit::DelegateCommand* AppInfoPageModel::OpenFolder_DataCommand()
{
    if (!m_openFolderDataCommand)
        m_openFolderDataCommand = new kit::DelegateCommand(kit::starting([this] { return OpenFolder_Data(); }), this);
    return m_openFolderDataCommand;
}

kit::DelegateCommand* AppInfoPageModel::OpenFolder_BackupFolderCommand()
{
    if (!m_openFolderBackupFolderCommand)
        m_openFolderBackupFolderCommand =
            new kit::DelegateCommand(kit::starting([this] { return OpenFolder_BackupFolder(); }), this);
    return m_openFolderBackupFolderCommand;
}

kit::DelegateCommand* AppInfoPageModel::ArchiveInsallationFolderCommand()
{
    // m_appInfo is read when the command runs, not when it is made, so the one command serves
    // whichever application is shown.
    if (!m_archiveInsallationFolderCommand)
        m_archiveInsallationFolderCommand =
            new kit::DelegateCommand(kit::starting([this] { return ArchiveInsallationFolder(m_appInfo); }), this);
    return m_archiveInsallationFolderCommand;
}

kit::DelegateCommand* AppInfoPageModel::LaunchAppCommand()
{
    if (!m_launchAppCommand)
        m_launchAppCommand = new kit::DelegateCommand(kit::starting([this] { return LaunchApp(); }), this);
    return m_launchAppCommand;
}

void AppInfoPageModel::Header_Tapped()
{
    kit::startCommand(LaunchApp());
}

// Navigation.

QCoro::Task<> AppInfoPageModel::OnNavigatedToAsync(QVariant parameter, kit::NavigationMode, QVariantHash state)
{
    // True only around the start of RefreshInfo, which runs up to its first suspension inside
    // startCommand. Code after that point sees it false again, so a value needed later must be
    // copied early.
    pageRefresh = true;
    // A parameter that is no string leaves the name empty, and the session state is then not
    // searched.
    fullName = parameter.typeId() == QMetaType::QString ? parameter.toString() : QString();
    m_selectedAppInfoCached = nullptr;
    // Finds the object that the first NavigateToAppInfoPage overload put there; otherwise the
    // selection stays null and only the name is known.
    if (!fullName.isEmpty() && state.contains(fullName))
        m_selectedAppInfoCached = state.value(fullName).value<std::shared_ptr<AppInfoCached>>();
    // Whatever still runs belongs to what the page showed before: the page shows the application
    // opened now.
    kit::startCommand(RefreshInfo());
    pageRefresh = false;
    // The lookup is started, not awaited, so the navigation completes without waiting for it.
    co_return;
}

QCoro::Task<> AppInfoPageModel::OnNavigatingFromAsync(std::shared_ptr<kit::NavigatingEventArgs> args)
{
    // Going back gives the application up, its session entry included.
    if (args->NavigationMode == kit::Navigation::Back) {
        co_await ResetData(true);
    } else {
        // Leaving forwards keeps what is shown for the return; what runs stops. A lookup stopped here
        // no longer takes its indicator down, so that it cannot take down the next page's: it goes now.
        const bool lookingUp = RefreshInfo_Run != nullptr && IsRefreshingInfo();
        // The indicator's state had to be read before this: cancelRun empties the slot, and the
        // setters below clear the flag.
        cancelRun(RefreshInfo_Run);
        cancelRun(RefreshSize_Run);
        cancelRun(RefreshBackups_Run);
        // The stopped runs are no longer current, so their flags are lowered here. That also sets
        // the can-refresh flags, and the commands work when the user returns.
        setIsRefreshingInfo(false);
        setIsRefreshingDataSize(false);
        setIsRefreshingBackups(false);
        if (lookingUp)
            co_await Helper::StatusBar_ProgressIndicator_Visible(false, QString());
    }
    // The base class's hook runs last, after the page's own state is settled.
    co_await ViewModelBase::OnNavigatingFromAsync(args);
}

// Returns the page to its empty state. With remove the application is forgotten too; without it
// the name and the cached object stay, so that the same application can be looked up again.
QCoro::Task<> AppInfoPageModel::ResetData(bool remove)
{
    QPointer<AppInfoPageModel> self(this);
    // The runs are stopped before anything is emptied, so that none still counts as current and
    // fills the page again.
    cancelRun(RefreshInfo_Run);
    cancelRun(RefreshSize_Run);
    cancelRun(RefreshBackups_Run);
    if (remove) {
        // Must come before the name is cleared, because the name is the entry's key.
        SessionState().remove(fullName);
        fullName.clear();
        m_selectedAppInfoCached = nullptr;
    }
    setAppInfo(nullptr);
    m_backups->clear();
    setDataSize(QString());
    setSelectedBackup(nullptr);
    co_await Helper::StatusBar_ProgressIndicator_Visible(false, QString());
    // The model may be destroyed during the await, and the setters below would then touch a dead
    // object.
    if (!self)
        co_return;
    // Set directly and not through CheckNShowNoBackups: the list was just emptied, so a count of 0
    // would announce that there are no backups before any were looked for.
    setShowNoBackups(false);
    // Together these calls leave every activity flag false and all three can-refresh flags true,
    // whatever was running before.
    setIsRefreshingInfo(false);
    setIsRefreshingBackups(false);
    setIsRefreshingDataSize(false);
    setIsRestoring(false);
    setIsResetting(false);
}

} // namespace Karvello::Ui
