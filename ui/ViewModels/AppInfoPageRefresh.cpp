// The application page's three refreshes: the information, the data folder's size and the backups.
#include "AppInfoPageModel.h"

#include "ui/SettingsService.h"
#include "ui/kit/NavigationService.h"

#include "engine/AppInformation.h"
#include "engine/DataFolders.h"
#include "engine/ErrorText.h"
#include "engine/Packages.h"
#include "engine/StatusBar.h"
#include "engine/collections/AppsBackupCollection.h"
#include "library/culture/CultureHelper.h"
#include "library/helpers/StorageHelperSizeText.h"
#include "library/ui/UIDialogs.h"
#include "platform/Dispatcher.h"
#include "platform/Worker.h"

namespace Karvello::Ui {

namespace {
using OrvHelper::CultureHelper::getLocalizedString;

// The application of a full name, else of a family name; none when cancelled first.
std::shared_ptr<AppInfo> lookUp(const QString& name, const std::stop_token& stop)
{
    std::optional<platform::Package> package = KarvelloHelper::GetPackageByFullName(name);
    if (!package && !stop.stop_requested())
        package = KarvelloHelper::GetPackageByFamilyName(name);
    if (!package || stop.stop_requested())
        return nullptr;
    return KarvelloHelper::GetAppInfo(*package);
}
} // namespace

QCoro::Task<> AppInfoPageModel::showErrorMessage(std::exception_ptr error)
{
    co_await OrvHelper::UI::ShowMessage(Helper::ErrorNotice(error),
                                        getLocalizedString(QStringLiteral("OperationFailed_Title")),
                                        getLocalizedString(QStringLiteral("Close")));
}

QCoro::Task<> AppInfoPageModel::RefreshInfo()
{
    QPointer<AppInfoPageModel> self(this);
    co_await ResetData(false);
    if (!self)
        co_return;
    const RunPtr run = startRun(RefreshInfo_Run);
    setIsRefreshingInfo(true);
    const QString name = fullName;
    const std::shared_ptr<AppInfoCached> record = m_selectedAppInfoCached;
    std::shared_ptr<Karvello::AppInfo> app;
    if (!name.isEmpty()) {
        co_await Helper::StatusBar_ProgressIndicator_Visible(true,
                                                             getLocalizedString(QStringLiteral("LoadingAppInfo")));
        try {
            const std::stop_token stop = run->stop.get_token();
            app = co_await platform::runOnWorker(stop, [record, name, stop]() -> std::shared_ptr<Karvello::AppInfo> {
                if (record)
                    return KarvelloHelper::GetAppInfo(*record);
                return lookUp(name, stop);
            });
        } catch (const platform::OperationCanceledError&) {
            // Cancelled before it began: nothing was found.
        }
        // A run that another has replaced leaves the indicator to that one.
        if (!self || RefreshInfo_Run == run)
            co_await Helper::StatusBar_ProgressIndicator_Visible(false, QString());
        if (!self || !current(RefreshInfo_Run, run))
            co_return;
        setAppInfo(app);
    }
    setIsRefreshingInfo(false);
    if (m_appInfo) {
        RefreshSizeCommand()->Execute();
        RefreshBackupsCommand()->Execute();
        co_return;
    }
    co_await OrvHelper::UI::ShowMessage(
        OrvHelper::CultureHelper::GetLocalizedString(QStringLiteral("CannotFindPackage"), {},
                                                     {record ? record->FullName() : name}),
        getLocalizedString(QStringLiteral("CannotFindPackageTitle")), getLocalizedString(QStringLiteral("Close")));
    if (!self || RefreshInfo_Run != run)
        co_return;
    kit::NavigationService* navigation = NavigationService();
    if (navigation->CanGoBack())
        co_await navigation->GoBackAsync();
}

QCoro::Task<> AppInfoPageModel::RefreshSize()
{
    if (!m_appInfo || m_isRefreshingInfo || m_isRefreshingDataSize)
        co_return;
    QPointer<AppInfoPageModel> self(this);
    const RunPtr run = startRun(RefreshSize_Run);
    const std::shared_ptr<const Karvello::AppInfo> app = m_appInfo;
    setIsRefreshingDataSize(true);
    std::exception_ptr error;
    try {
        const quint64 size = co_await app->GetPackageDataSize(run->stop.get_token());
        if (self && current(RefreshSize_Run, run))
            setDataSize(OrvHelper::StorageHelper::ConvertTheMeasurementUnitOfFileSize(
                size, true, 2, nullptr, std::nullopt, OrvHelper::StorageHelper::Multiplier::Kibi));
    } catch (...) {
        error = std::current_exception();
    }
    if (!self || !current(RefreshSize_Run, run))
        co_return;
    if (error) {
        setDataSize(QStringLiteral("---"));
        co_await showErrorMessage(error);
        if (!self || !current(RefreshSize_Run, run))
            co_return;
    }
    setIsRefreshingDataSize(false);
}

AppBackupInfo::OnAddFunction AppInfoPageModel::addToBackups(RunPtr run)
{
    QPointer<AppInfoPageModel> self(this);
    return [self, run](const AppBackupInfoPtr& item) {
        if (!item || run->cancelled())
            return;
        platform::Dispatcher::post([self, run, item] {
            // A later run, a reset or the page leaving drops what this run still brings.
            if (!self || !current(self->RefreshBackups_Run, run))
                return;
            self->m_backups->addSorted(item);
            self->setShowNoBackups(false);
        });
    };
}

QCoro::Task<> AppInfoPageModel::RefreshBackups()
{
    if (!m_appInfo || m_isRefreshingInfo || m_isRefreshingBackups)
        co_return;
    QPointer<AppInfoPageModel> self(this);
    const RunPtr run = startRun(RefreshBackups_Run);
    const std::shared_ptr<const Karvello::AppInfo> app = m_appInfo;
    const std::stop_token stop = run->stop.get_token();
    auto stillCurrent = [&] { return self && current(RefreshBackups_Run, run) && m_appInfo == app; };
    setIsRefreshingBackups(true);
    setShowNoBackups(false);
    // The first error is shown once the listings have ended; a failing listing of the own backups
    // still leaves the collection members to be listed, and what either reported stays.
    std::exception_ptr error;
    try {
        std::optional<platform::StorageFolder> backupFolder =
            co_await SettingsService::Instance().BackupFolder_Storage();
        if (!stillCurrent())
            co_return;
        m_backups->clear();
        if (!backupFolder)
            throw platform::Error(platform::ErrorKind::NotFound, getLocalizedString(QStringLiteral("NoBackupFolder")),
                                  SettingsService::Instance().BackupFolder());
        try {
            co_await app->GetBackupsInfoList(*backupFolder, true, false, stop, addToBackups(run), std::nullopt);
        } catch (...) {
            error = std::current_exception();
        }
        if (!stillCurrent())
            co_return;
        backupFolder = co_await SettingsService::Instance().BackupFolder_Storage();
        if (!stillCurrent())
            co_return;
        if (backupFolder)
            co_await AppsBackupCollection::JsonDeserialize_GetAppBackupInfoList(backupFolder, app->FamilyName(), true,
                                                                                false, stop, addToBackups(run));
    } catch (...) {
        if (!error)
            error = std::current_exception();
    }
    if (!stillCurrent())
        co_return;
    // The records reported last are still on their way to the list.
    co_await platform::Dispatcher::runOnInterfaceThread([] {});
    if (!stillCurrent())
        co_return;
    if (error) {
        co_await showErrorMessage(error);
        if (!stillCurrent())
            co_return;
    }
    CheckNShowNoBackups();
    setIsRefreshingBackups(false);
}

void AppInfoPageModel::Refresh_AfterWindowActivated()
{
    if (!m_appInfo || m_isRefreshingInfo || pageRefresh)
        return;
    const std::shared_ptr<Karvello::AppInfo> app = m_appInfo;
    QPointer<AppInfoPageModel> self(this);
    // The data folder is looked up on a worker; a failure changes nothing.
    [](QPointer<AppInfoPageModel> self, std::shared_ptr<Karvello::AppInfo> app) -> QCoro::Task<> {
        try {
            const QString family = app->FamilyName();
            const std::optional<QString> path =
                co_await platform::runOnWorker(std::stop_token(), [family]() -> std::optional<QString> {
                    const std::optional<platform::Package> package = KarvelloHelper::GetPackageByFamilyName(family);
                    if (!package)
                        return std::nullopt;
                    return KarvelloHelper::GetDataFolderEx(*package);
                });
            if (!self || self->m_appInfo != app || path.value_or(QString()) == app->DataFolder())
                co_return;
            app->setDataFolder(path.value_or(QString()));
            emit self->AppInfoChanged();
        } catch (...) {
        }
    }(self, app);
}

} // namespace Karvello::Ui
