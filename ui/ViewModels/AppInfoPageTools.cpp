// The application page's conveniences: opening archives and folders, launching, archiving the
// installation folder and copying to the clipboard.
#include "AppInfoPageModel.h"
#include "InstallationArchive.h"

#include "ui/SettingsService.h"
#include "ui/Views/Busy.h"

#include "engine/ErrorReport.h"
#include "engine/Launching.h"
#include "library/culture/CultureHelper.h"
#include "library/helpers/Helper.h"
#include "library/helpers/StorageHelperReCreate.h"
#include "library/helpers/StreamHelper.h"
#include "library/helpers/zip/ZipFolder.h"
#include "library/ui/NotTaken.h"
#include "library/ui/ToastNotification.h"
#include "library/ui/UIDialogs.h"
#include "platform/Launcher.h"
#include "platform/Pickers.h"
#include "platform/Worker.h"

namespace Karvello::Ui {

namespace {
using OrvHelper::CultureHelper::getLocalizedString;

// Callers keep the exception in a variable and call this after their catch block, because C++
// forbids co_await inside a handler. The result string names the operation that failed.
QCoro::Task<> reportFolderFailure(std::exception_ptr error, QString resultString)
{
    // The result lives in the coroutine's frame, so the pointer given to ErrorReportMsg stays
    // valid until the dialog is done.
    OrvHelper::Progresses::TaskResult<bool> result;
    result.setException(error);
    result.ResultString = std::move(resultString);
    co_await Helper::ErrorReportMsg(&result, QString(), QStringLiteral("Close"), QStringLiteral("Send Email"));
}

// Gives a missing folder the form of a platform error, so the callers can throw it and have it
// reported by the same route as a failure from the platform.
platform::Error noFolder(const QString& what, const QString& path)
{
    return platform::Error(platform::ErrorKind::NotFound, what, path);
}

// Opens the folder in the file browser; the user learns when no program took it.
QCoro::Task<> openFolder(platform::StorageFolder folder, QString title)
{
    // The launch runs on a worker so that the interface does not wait for it. An exception from it
    // passes through this await to the caller's catch block.
    const bool taken = co_await platform::runOnWorker(
        std::stop_token(), [folder] { return platform::Launcher::current().launchFolder(folder); });
    co_await OrvHelper::UI::TellWhenNotTaken(
        taken,
        OrvHelper::CultureHelper::GetLocalizedString(QStringLiteral("NoProgramForFolder"),
                                                     QStringLiteral("No program could open the folder {0}."),
                                                     {folder.path()}),
        std::move(title));
}

// An empty text is skipped, so what the clipboard already holds is not replaced by nothing.
void copy(const QString& text)
{
    if (!text.isEmpty())
        OrvHelper::Helpers::Helper::CopyToClipBoard(text, false);
}
} // namespace

// Uses only its argument, never the page, so it needs no check that the page still exists. A
// missing backup or archive ends it without a message.
QCoro::Task<> AppInfoPageModel::Backup_OpenZipFile(AppBackupInfoPtr backup)
{
    if (!backup)
        co_return;
    const std::optional<platform::StorageFile> zip =
        co_await platform::runOnWorker(std::stop_token(), [backup] { return backup->GetZipFile(); });
    if (!zip)
        co_return;
    // The file is copied into the lambda, which leaves the optional free for the message about its
    // path below.
    const bool taken = co_await platform::runOnWorker(
        std::stop_token(), [file = *zip] { return platform::Launcher::current().launchFile(file); });
    co_await OrvHelper::UI::TellWhenNotTaken(
        taken,
        OrvHelper::CultureHelper::GetLocalizedString(QStringLiteral("NoProgramForArchive"),
                                                     QStringLiteral("No program could open the archive {0}."),
                                                     {zip->path()}),
        backup->DisplayName());
}

// Reads the page only once, at the start, and then works on its own shared pointer, so the page
// may go away during the awaits.
QCoro::Task<> AppInfoPageModel::OpenFolder_Data()
{
    const std::shared_ptr<const Karvello::AppInfo> app = m_appInfo;
    // Carries the failure out of the try block, since the report is awaited and cannot be started
    // from the handler.
    std::exception_ptr error;
    try {
        std::optional<platform::StorageFolder> dataFolder;
        // On a copy: the page refreshes its record when the window is activated again.
        if (app)
            dataFolder = co_await platform::runOnWorker(std::stop_token(),
                                                        [copy = *app] { return copy.GetDataFolderFromPath(); });
        // No record and no folder for the record meet in the same error; without a record its path
        // is empty. Past this line app is not null, because the folder is only looked up for a
        // record.
        if (!dataFolder)
            throw noFolder(QStringLiteral("The data folder cannot be opened"), app ? app->DataFolder() : QString());
        co_await openFolder(*dataFolder, app->DisplayName());
    } catch (...) {
        error = std::current_exception();
    }
    if (error)
        co_await reportFolderFailure(error, QStringLiteral("Cannot_OpenFolder_Data"));
}

QCoro::Task<> AppInfoPageModel::OpenFolder_BackupFolder()
{
    const std::shared_ptr<const Karvello::AppInfo> app = m_appInfo;
    std::exception_ptr error;
    try {
        const std::optional<platform::StorageFolder> backupFolder =
            co_await SettingsService::Instance().BackupFolder_Storage();
        // No backup folder at all ends quietly. Only a failure to get the application's own folder
        // inside it is thrown and reported.
        if (!backupFolder)
            co_return;
        std::optional<platform::StorageFolder> appFolder;
        if (app)
            appFolder = co_await platform::runOnWorker(
                std::stop_token(), [app, folder = *backupFolder] { return app->GetOrCreateAppBackupFolder(folder); });
        // The error names the root backup folder, as there is no application folder whose path
        // could be given.
        if (!appFolder)
            throw noFolder(QStringLiteral("The application's backup folder cannot be opened"), backupFolder->path());
        co_await openFolder(*appFolder, app->DisplayName());
    } catch (...) {
        error = std::current_exception();
    }
    if (error)
        co_await reportFolderFailure(error, QStringLiteral("Cannot_OpenFolder_BackupFolder"));
}

QCoro::Task<> AppInfoPageModel::LaunchApp()
{
    if (m_isRefreshingInfo)
        co_return;
    QPointer<AppInfoPageModel> self(this);
    const bool yes = co_await OrvHelper::UI::ShowMessageYesNo(
        QStringLiteral("Launch this app?"), QStringLiteral("Launch the app"), getLocalizedString(QStringLiteral("Yes")),
        getLocalizedString(QStringLiteral("No")));
    // The record is read after the question, so a page that was closed or emptied meanwhile
    // launches nothing. The shared pointer taken next is all that the rest uses, so self needs no
    // further test.
    if (!yes || !self || !m_appInfo)
        co_return;
    const std::shared_ptr<const Karvello::AppInfo> app = m_appInfo;
    const bool launched =
        co_await platform::runOnWorker(std::stop_token(), [app] { return KarvelloHelper::Package_Launch(app.get()); });
    // Nothing takes a phone application on the desktop: the user learns that it did not start.
    co_await OrvHelper::UI::TellWhenNotTaken(launched, getLocalizedString(QStringLiteral("CannotLaunchApp")),
                                             app->DisplayName());
}

// Runs in a fixed order: choose the file, open the source folder, raise the overlay, prepare the
// archive, fill it, commit it. Whatever happens on the way, the archive is released and the
// overlay taken down before the user is told the outcome. The page itself is not used.
QCoro::Task<> AppInfoPageModel::ArchiveInsallationFolder(std::shared_ptr<Karvello::AppInfo> app)
{
    if (!app || app->InstalledLocation().isEmpty())
        co_return;
    platform::Pickers* pickers = platform::Pickers::current();
    if (!pickers)
        co_return;
    platform::FileSavePickerSettings picker;
    picker.fileTypeChoices = {{getLocalizedString(QStringLiteral("FileType_Zip")), {QStringLiteral(".zip")}}};
    // Display name "Notes" and version "1.2.0" give "Notes_1.2.0.zip", and the whole name then
    // goes through CleanName, since a display name may hold characters that a file name cannot.
    picker.suggestedFileName = OrvHelper::StorageHelper::CleanName(app->DisplayName() + QLatin1Char('_') +
                                                                   app->Version() + QStringLiteral(".zip"));
    const std::optional<QString> chosen = co_await pickers->pickSaveFile(picker);
    if (!chosen)
        co_return;

    const QString failed = QStringLiteral("Can NOT Create the archive for the Installation folder :(");
    OrvHelper::Progresses::TaskResult<bool> result;
    // Shared between this coroutine and the overlay's cancel callback, so the callback stays valid
    // for as long as the overlay keeps it.
    auto stop = std::make_shared<std::stop_source>();
    // Tells the clean-up whether the overlay was raised. Opening the source folder can throw
    // before that, and then there is nothing to take down.
    bool overlay = false;
    std::shared_ptr<platform::AtomicFile> archive;
    try {
        const platform::StorageFolder folder =
            co_await platform::runOnWorker(std::stop_token(), [location = app->InstalledLocation()] {
                return platform::StorageFolder::fromPath(location);
            });
        Busy::SetBusy(
            true, getLocalizedString(QStringLiteral("Working")),
            getLocalizedString(QStringLiteral("CreatingTheArchive")), [stop] { stop->request_stop(); }, std::nullopt,
            std::nullopt, true);
        overlay = true;
        // The token goes along, so a cancel during the preparation can already end the run. The
        // archive is held by a shared pointer because the commit below hands it to another worker
        // lambda.
        archive = co_await platform::runOnWorker(std::stop_token(), [path = *chosen, token = stop->get_token()] {
            return std::shared_ptr<platform::AtomicFile>(prepareInstallationArchive(path, token));
        });
        co_await OrvHelper::ZipHelper::ZipFolderAsync(
            folder, archive->file(), QString(), platform::CompressionLevel::Fastest,
            OrvHelper::StreamHelper::DefaultBufferSize, stop->get_token(), false, true, {}, {});
        // A cancelled archive keeps what went in, and every entry the file held before.
        co_await platform::runOnWorker(std::stop_token(), [archive] { archive->commit(); });
        // Reached only after the commit, so an error while filling or committing cannot be shown
        // as a success.
        result.Success = true;
    } catch (const platform::OperationCanceledError&) {
        // Cancelled before anything went in: nothing is committed, the chosen file stays as it was.
        result.Success = true;
    } catch (...) {
        result.setException(std::current_exception());
    }
    // Releases the archive on a worker, after success and failure alike. It is captured by
    // reference on purpose: a copy would leave this frame holding the file. The reference stays
    // valid because the frame waits here.
    if (archive)
        co_await platform::runOnWorker(std::stop_token(), [&archive] { archive.reset(); });
    if (overlay)
        Busy::SetBusy(false, {}, {}, nullptr, std::nullopt, std::nullopt, true);
    if (result.Success) {
        // A cancel also counts as success, so the stop source decides the message. A cancel that
        // arrives after the last entry went in still shows the cancelled text, although the
        // archive is complete.
        if (stop->stop_requested())
            OrvHelper::UI::ShowToastNotification(QStringLiteral("Operation has been Canceled!"),
                                                 OrvHelper::UI::NotificationAudioNames::Default, QString());
        else
            OrvHelper::UI::ShowToastNotification(QStringLiteral("symbol_ok.png"),
                                                 QStringLiteral("Installation folder archived successfully :)"),
                                                 OrvHelper::UI::NotificationAudioNames::Default, QString());
        co_return;
    }
    OrvHelper::UI::ShowToastNotification(QStringLiteral("symbol_error.png"), failed,
                                         OrvHelper::UI::NotificationAudioNames::Default, QString());
    // The toast is brief, the dialog that follows carries the exception kept in the result. The
    // result has to outlive the await, which it does as a local of the frame.
    co_await Helper::ErrorReportMsg(&result, failed, getLocalizedString(QStringLiteral("Close")),
                                    QStringLiteral("Send Email"));
}

void AppInfoPageModel::CopyToClipBoard_FamilyName()
{
    if (m_appInfo)
        copy(m_appInfo->FamilyName());
}

void AppInfoPageModel::CopyToClipBoard_InstalledLocation()
{
    if (m_appInfo)
        copy(m_appInfo->InstalledLocation());
}

void AppInfoPageModel::CopyToClipBoard_DataFolder()
{
    if (m_appInfo)
        copy(m_appInfo->DataFolder());
}

// The folder comes from the settings and not from the record, so this one works without an
// application on the page.
void AppInfoPageModel::CopyToClipBoard_BackupFolder()
{
    copy(SettingsService::Instance().BackupFolder());
}

} // namespace Karvello::Ui
