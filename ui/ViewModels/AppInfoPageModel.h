#pragma once

#include "BackupListModel.h"

#include "ui/kit/DelegateCommand.h"
#include "ui/kit/ViewModelBase.h"

#include "engine/AppBackupInfo.h"
#include "engine/AppInfo.h"

#include <QCoro/QCoroTask>
#include <QMetaType>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <exception>
#include <memory>
#include <optional>
#include <stop_token>

Q_DECLARE_METATYPE(std::shared_ptr<Karvello::AppInfoCached>)

namespace Karvello::Ui {

// The view model of an application's page: its information, the size of its data folder and its
// backups (its own and its entries in backup collections), loaded in the background, and the page's
// commands. Each refresh runs with a cancellation source of its own, and what a run brings is taken
// only while that run is still the page's current one: results of an earlier run, or of another
// application, never reach the page. Interface thread only.
class AppInfoPageModel : public kit::ViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasAppInfo READ hasAppInfo NOTIFY AppInfoChanged)
    Q_PROPERTY(QString displayName READ displayName NOTIFY AppInfoChanged)
    Q_PROPERTY(QString publisher READ publisher NOTIFY AppInfoChanged)
    Q_PROPERTY(QString version READ version NOTIFY AppInfoChanged)
    Q_PROPERTY(QString familyName READ familyName NOTIFY AppInfoChanged)
    Q_PROPERTY(QString installedLocation READ installedLocation NOTIFY AppInfoChanged)
    Q_PROPERTY(QString dataFolder READ dataFolder NOTIFY AppInfoChanged)
    // The logo's image bytes; empty for none.
    Q_PROPERTY(QByteArray logo READ logo NOTIFY AppInfoChanged)
    // The data folder's size as text, "---" after a failure, empty while unknown.
    Q_PROPERTY(QString dataSize READ DataSize NOTIFY DataSizeChanged)
    Q_PROPERTY(Karvello::Ui::BackupListModel* backups READ backups CONSTANT)
    Q_PROPERTY(
        int selectedBackupIndex READ selectedBackupIndex WRITE setSelectedBackupIndex NOTIFY SelectedBackupChanged)
    Q_PROPERTY(bool isRefreshingInfo READ IsRefreshingInfo NOTIFY IsRefreshingInfoChanged)
    Q_PROPERTY(bool isRefreshingDataSize READ IsRefreshingDataSize NOTIFY IsRefreshingDataSizeChanged)
    Q_PROPERTY(bool isRefreshingBackups READ IsRefreshingBackups NOTIFY IsRefreshingBackupsChanged)
    Q_PROPERTY(bool showNoBackups READ ShowNoBackups NOTIFY ShowNoBackupsChanged)
    Q_PROPERTY(bool canRefreshInfo READ CanRefreshInfo NOTIFY CanRefreshInfoChanged)
    Q_PROPERTY(bool canRefreshDataSize READ CanRefreshDataSize NOTIFY CanRefreshDataSizeChanged)
    Q_PROPERTY(bool canRefreshBackups READ CanRefreshBackups NOTIFY CanRefreshBackupsChanged)
    Q_PROPERTY(bool isRestoring READ IsRestoring NOTIFY IsRestoringChanged)
    Q_PROPERTY(bool isResetting READ IsResetting NOTIFY IsResettingChanged)
    Q_PROPERTY(kit::DelegateCommand* refreshInfoCommand READ RefreshInfoCommand CONSTANT)
    Q_PROPERTY(kit::DelegateCommand* refreshBackupsCommand READ RefreshBackupsCommand CONSTANT)
    Q_PROPERTY(kit::DelegateCommand* refreshSizeCommand READ RefreshSizeCommand CONSTANT)
    Q_PROPERTY(kit::DelegateCommand* backupCommand READ BackupCommand CONSTANT)
    // These three take the backup's row as their parameter.
    Q_PROPERTY(kit::DelegateCommand* backup_DeleteCommand READ Backup_DeleteCommand CONSTANT)
    Q_PROPERTY(kit::DelegateCommand* backup_RestoreCommand READ Backup_RestoreCommand CONSTANT)
    Q_PROPERTY(kit::DelegateCommand* backup_OpenZipFileCommand READ Backup_OpenZipFileCommand CONSTANT)
    Q_PROPERTY(kit::DelegateCommand* backup_RestoreSelectedCommand READ Backup_RestoreSelectedCommand CONSTANT)
    Q_PROPERTY(kit::DelegateCommand* backup_DeleteSelectedCommand READ Backup_DeleteSelectedCommand CONSTANT)
    Q_PROPERTY(kit::DelegateCommand* backup_ResetDataCommand READ Backup_ResetDataCommand CONSTANT)
    Q_PROPERTY(kit::DelegateCommand* backup_SelectedOpenZipFileCommand READ Backup_SelectedOpenZipFileCommand CONSTANT)
    Q_PROPERTY(kit::DelegateCommand* openFolder_DataCommand READ OpenFolder_DataCommand CONSTANT)
    Q_PROPERTY(kit::DelegateCommand* openFolder_BackupFolderCommand READ OpenFolder_BackupFolderCommand CONSTANT)
    Q_PROPERTY(kit::DelegateCommand* archiveInsallationFolderCommand READ ArchiveInsallationFolderCommand CONSTANT)
    Q_PROPERTY(kit::DelegateCommand* launchAppCommand READ LaunchAppCommand CONSTANT)
public:
    explicit AppInfoPageModel(QObject* parent = nullptr);
    ~AppInfoPageModel() override;

    // Opens the page for the record, which is kept in SessionState under its FullName unless an entry
    // of that key is there; nothing happens for none.
    static QCoro::Task<> NavigateToAppInfoPage(std::shared_ptr<AppInfoCached> appInfoCached);
    // Opens the page with a full or family name, touching no SessionState; nothing for an empty one.
    static QCoro::Task<> NavigateToAppInfoPage(QString fullOrFamilyName);

    const std::shared_ptr<AppInfoCached>& SelectedAppInfoCached() const { return m_selectedAppInfoCached; }
    const std::shared_ptr<AppInfo>& AppInfo() const { return m_appInfo; }
    QString DataSize() const { return m_dataSize; }
    BackupListModel* backups() const { return m_backups; }
    AppBackupInfoPtr SelectedBackup() const { return m_selectedBackup; }
    void setSelectedBackup(AppBackupInfoPtr backup);
    int selectedBackupIndex() const;
    void setSelectedBackupIndex(int row);

    bool hasAppInfo() const { return m_appInfo != nullptr; }
    QString displayName() const;
    QString publisher() const;
    QString version() const;
    QString familyName() const;
    QString installedLocation() const;
    QString dataFolder() const;
    QByteArray logo() const;

    bool IsRefreshingInfo() const { return m_isRefreshingInfo; }
    bool IsRefreshingDataSize() const { return m_isRefreshingDataSize; }
    bool IsRefreshingBackups() const { return m_isRefreshingBackups; }
    bool ShowNoBackups() const { return m_showNoBackups; }
    bool CanRefreshInfo() const { return m_canRefreshInfo; }
    bool CanRefreshDataSize() const { return m_canRefreshDataSize; }
    bool CanRefreshBackups() const { return m_canRefreshBackups; }
    bool IsRestoring() const { return m_isRestoring; }
    bool IsResetting() const { return m_isResetting; }

    kit::DelegateCommand* RefreshInfoCommand();
    kit::DelegateCommand* RefreshBackupsCommand();
    kit::DelegateCommand* RefreshSizeCommand();
    kit::DelegateCommand* BackupCommand();
    kit::DelegateCommand* Backup_DeleteCommand();
    kit::DelegateCommand* Backup_RestoreCommand();
    kit::DelegateCommand* Backup_OpenZipFileCommand();
    kit::DelegateCommand* Backup_RestoreSelectedCommand();
    kit::DelegateCommand* Backup_DeleteSelectedCommand();
    kit::DelegateCommand* Backup_ResetDataCommand();
    kit::DelegateCommand* Backup_SelectedOpenZipFileCommand();
    kit::DelegateCommand* OpenFolder_DataCommand();
    kit::DelegateCommand* OpenFolder_BackupFolderCommand();
    kit::DelegateCommand* ArchiveInsallationFolderCommand();
    kit::DelegateCommand* LaunchAppCommand();

    QCoro::Task<> OnNavigatedToAsync(QVariant parameter, kit::NavigationMode mode, QVariantHash state) override;
    QCoro::Task<> OnNavigatingFromAsync(std::shared_ptr<kit::NavigatingEventArgs> args) override;

    // Stops the refreshes and clears what the page shows; with remove it also forgets the application.
    QCoro::Task<> ResetData(bool remove);
    QCoro::Task<> RefreshInfo();
    QCoro::Task<> RefreshSize();
    QCoro::Task<> RefreshBackups();
    // After the window was activated: the data folder shown follows where the application keeps it now.
    Q_INVOKABLE void Refresh_AfterWindowActivated();
    void CheckNShowNoBackups();

    // Asks for the new backup's name; the backup follows its confirmation.
    void Backup();
    // True when the restore was carried out, whatever its outcome.
    QCoro::Task<bool> Backup_Restore(AppBackupInfoPtr backup);
    // Of the backup selected in the list.
    QCoro::Task<bool> Backup_RestoreSelected();
    QCoro::Task<bool> Backup_ResetData();
    // True when the engine deleted it.
    QCoro::Task<bool> Backup_Delete(AppBackupInfoPtr backup);
    QCoro::Task<bool> Backup_DeleteSelected();

    QCoro::Task<> Backup_OpenZipFile(AppBackupInfoPtr backup);
    QCoro::Task<> OpenFolder_Data();
    QCoro::Task<> OpenFolder_BackupFolder();
    QCoro::Task<> LaunchApp();
    QCoro::Task<> ArchiveInsallationFolder(std::shared_ptr<Karvello::AppInfo> app);
    Q_INVOKABLE void CopyToClipBoard_FamilyName();
    Q_INVOKABLE void CopyToClipBoard_InstalledLocation();
    Q_INVOKABLE void CopyToClipBoard_DataFolder();
    Q_INVOKABLE void CopyToClipBoard_BackupFolder();
    // The header was tapped: launching, after a question.
    Q_INVOKABLE void Header_Tapped();

signals:
    void AppInfoChanged();
    void DataSizeChanged();
    void SelectedBackupChanged();
    void IsRefreshingInfoChanged();
    void IsRefreshingDataSizeChanged();
    void IsRefreshingBackupsChanged();
    void ShowNoBackupsChanged();
    void CanRefreshInfoChanged();
    void CanRefreshDataSizeChanged();
    void CanRefreshBackupsChanged();
    void IsRestoringChanged();
    void IsResettingChanged();

private:
    // One run of a refresh: its cancellation and its identity.
    struct Run {
        std::stop_source stop;
        bool cancelled() const { return stop.stop_requested(); }
    };
    using RunPtr = std::shared_ptr<Run>;

    static RunPtr startRun(RunPtr& slot);
    static void cancelRun(RunPtr& slot);
    // The run is still the page's current one and was not cancelled.
    static bool current(const RunPtr& slot, const RunPtr& run) { return run && slot == run && !run->cancelled(); }

    void setAppInfo(std::shared_ptr<Karvello::AppInfo> app);
    void setDataSize(const QString& size);
    void setShowNoBackups(bool value);
    void setIsRefreshingInfo(bool value);
    void setIsRefreshingDataSize(bool value);
    void setIsRefreshingBackups(bool value);
    void setIsRestoring(bool value);
    void setIsResetting(bool value);
    void setCanRefreshInfo(bool value);
    void setCanRefreshDataSize(bool value);
    void setCanRefreshBackups(bool value);

    // The add function of a listing run: each record reaches the list on the interface thread, unless
    // the run is no longer the current one by then.
    AppBackupInfo::OnAddFunction addToBackups(RunPtr run);
    // The message of a failed refresh: the error's description under its message.
    static QCoro::Task<> showErrorMessage(std::exception_ptr error);
    QCoro::Task<> backupNamed(QString name);
    // Removes the rows whose backup is no longer there or now is newBackup's own file or folder.
    QCoro::Task<> dropReplacedRows(AppBackupInfoPtr newBackup);
    AppBackupInfoPtr backupOf(const QVariant& row) const;

    RunPtr RefreshInfo_Run;
    RunPtr RefreshSize_Run;
    RunPtr RefreshBackups_Run;
    std::shared_ptr<AppInfoCached> m_selectedAppInfoCached;
    // The navigation parameter: the key of the record in SessionState, the application's full name
    // (or a family name). Kept by each page, so that one page's leaving never changes another's.
    QString fullName;
    std::shared_ptr<Karvello::AppInfo> m_appInfo;
    QString m_dataSize;
    BackupListModel* m_backups = nullptr;
    AppBackupInfoPtr m_selectedBackup;
    bool m_isRefreshingInfo = false;
    bool m_isRefreshingDataSize = false;
    bool m_isRefreshingBackups = false;
    bool m_showNoBackups = false;
    bool m_canRefreshInfo = true;
    bool m_canRefreshDataSize = true;
    bool m_canRefreshBackups = true;
    bool m_isRestoring = false;
    bool m_isResetting = false;
    bool pageRefresh = false;

    kit::DelegateCommand* m_refreshInfoCommand = nullptr;
    kit::DelegateCommand* m_refreshBackupsCommand = nullptr;
    kit::DelegateCommand* m_refreshSizeCommand = nullptr;
    kit::DelegateCommand* m_backupCommand = nullptr;
    kit::DelegateCommand* m_backupDeleteCommand = nullptr;
    kit::DelegateCommand* m_backupRestoreCommand = nullptr;
    kit::DelegateCommand* m_backupOpenZipFileCommand = nullptr;
    kit::DelegateCommand* m_backupRestoreSelectedCommand = nullptr;
    kit::DelegateCommand* m_backupDeleteSelectedCommand = nullptr;
    kit::DelegateCommand* m_backupResetDataCommand = nullptr;
    kit::DelegateCommand* m_backupSelectedOpenZipFileCommand = nullptr;
    kit::DelegateCommand* m_openFolderDataCommand = nullptr;
    kit::DelegateCommand* m_openFolderBackupFolderCommand = nullptr;
    kit::DelegateCommand* m_archiveInsallationFolderCommand = nullptr;
    kit::DelegateCommand* m_launchAppCommand = nullptr;
};

} // namespace Karvello::Ui
