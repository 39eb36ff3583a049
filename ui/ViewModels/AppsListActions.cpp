// The application list's operations on the selection and the conversion of a Zelvrant backup set.
#include "AppsListPageModel.h"
#include "CollectionBackupRun.h"
#include "ConversionOutcome.h"

#include "ui/SettingsService.h"
#include "ui/Views/Busy.h"
#include "ui/kit/Commands.h"

#include "engine/conversion/ZelvrantConvert.h"

#include "library/culture/CultureHelper.h"
#include "library/ui/UI.h"

#include "platform/Pickers.h"

#include <QPointer>

#include <exception>

namespace Karvello::Ui {

namespace {
QString L(const QString& key)
{
    return OrvHelper::CultureHelper::getLocalizedString(key);
}
} // namespace

// The records are taken by value and moved on, so a change of the selection during the write does
// not affect them.
QCoro::Task<> AppsListPageModel::ChangeFavorites(std::vector<Record> records, bool isFavorite)
{
    if (records.empty())
        co_return;
    const QPointer<AppsListPageModel> self(this);
    // The buttons come back and the overlay goes by any exit.
    kit::ScopedFlag changing([self](bool on) {
        if (self)
            self->setIsChangingFavorites(on);
    });
    // Both guards live in the frame and stay up until the database change below has ended, also
    // when it throws.
    const kit::ScopedFlag busy = Busy::WhileLoading();
    co_await AppInfoCached::ChangeIsFavoriteInDBAsync(std::move(records), isFavorite, true);
}

// The page is not touched after cancelRuns, so the backup run can go on when the page is closed.
QCoro::Task<> AppsListPageModel::BackupApps(std::vector<Record> apps)
{
    if (apps.empty())
        co_return;
    // A reload or refresh would change the list under the run.
    if (m_isRefreshingCache || m_isLoadingItems)
        cancelRuns();
    co_await CollectionBackupRun::BackupApps(std::move(apps));
}

// Copies the selected records out of the list before anything asynchronous starts, so later
// changes to rows or selection cannot alter what is backed up. While the flag is up a second call
// returns at once.
void AppsListPageModel::backupSelected(ListViewSelection* selection)
{
    if (m_isPreparingBackup || !selection)
        return;
    std::vector<Record> records;
    for (const int row : selection->selectedRows()) {
        // Rows for which appAt gives no record are left out. If none remains, BackupApps returns
        // without doing anything.
        if (Record app = appAt(row))
            records.push_back(std::move(app));
    }
    const QPointer<AppsListPageModel> self(this);
    // The button comes back once the name dialog is shown, or the preparation failed.
    kit::ScopedFlag preparing([self](bool on) {
        if (self)
            self->setIsPreparingBackup(on);
    });
    // The guard lives in the task's frame.
    kit::startCommand([](std::vector<Record> apps, [[maybe_unused]] kit::ScopedFlag flag,
                         QPointer<AppsListPageModel> model) -> QCoro::Task<> {
        // The lambda captures nothing and takes all it needs as parameters: its closure is gone
        // after this statement, while parameters are kept in the coroutine's frame.
        if (model)
            co_await model->BackupApps(std::move(apps));
    }(std::move(records), std::move(preparing), self));
}

// Asks, lets the user pick the folder of the set, gets the backup folder and then hands the
// conversion to ConversionOutcome::run. A no, a closed picker or a missing backup folder ends it
// without a message.
QCoro::Task<> AppsListPageModel::ConvertFromZelvrant()
{
    using namespace OrvHelper;
    const QString title = L(QStringLiteral("ConvertFromZelvrant"));
    if (!co_await UI::ShowMessageYesNo(L(QStringLiteral("AskConvertFromZelvrant")), title, L(QStringLiteral("Yes")),
                                       L(QStringLiteral("No"))))
        co_return;
    platform::Pickers* pickers = platform::Pickers::current();
    if (!pickers)
        co_return;
    platform::FolderPickerSettings settings;
    settings.title = L(QStringLiteral("ChooseZelvrantFolder_Title"));
    settings.suggestedStartLocation = platform::PickerLocationId::Desktop;
    settings.viewMode = platform::PickerViewMode::List;
    const std::optional<QString> picked = co_await pickers->pickSingleFolder(settings);
    if (!picked)
        co_return;
    const std::optional<platform::StorageFolder> backupFolder =
        co_await SettingsService::Instance().BackupFolder_Storage();
    if (!backupFolder)
        co_return;

    // Both folders are captured by value, so the function depends neither on this page nor on the
    // optionals above.
    co_await ConversionOutcome::run(
        [picked = *picked, backupFolder = *backupFolder](std::stop_token token, ConversionOutcome::Progress progress) {
            return ZelvrantConvert::Helper::ConvertToKarvelloBackupInfo(
                platform::StorageFolder::fromPath(picked), backupFolder, ConversionOutcome::ErrorReportFileName, token,
                progress);
        },
        ConversionOutcome::Command::WholeSet);
}

} // namespace Karvello::Ui
