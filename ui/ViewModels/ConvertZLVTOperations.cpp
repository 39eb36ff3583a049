// The conversion page's operations: picking the folder of a set, reading the set, converting the
// applications chosen from it.
#include "ConversionOutcome.h"
#include "ConvertZLVTViewModel.h"

#include "ui/Views/Busy.h"
#include "ui/kit/Commands.h"

#include "engine/ErrorText.h"
#include "engine/StatusBar.h"

#include "library/culture/CultureHelper.h"
#include "library/ui/UI.h"

#include "platform/Dispatcher.h"

#include <QPointer>

#include <exception>

namespace Karvello::Ui {

using OrvHelper::CultureHelper::L;

namespace {

QCoro::Task<> showStatus(bool show, QString text)
{
    co_await Helper::StatusBar_ProgressIndicator_Visible(show, std::move(text));
}

} // namespace

QCoro::Task<> ConvertZLVTViewModel::SelectFolder()
{
    const QPointer<ConvertZLVTViewModel> self(this);
    kit::ScopedFlag idle(
        [self](bool on) {
            if (self)
                self->setCanExecuteAnyOperation(on);
        },
        false);
    const std::optional<QString> picked = co_await ConversionOutcome::pickSetFolder();
    if (!self || !picked)
        co_return;
    self->setSelectedFolder(platform::StorageFolder::tryFromPath(*picked));
    co_await self->RefreshDataBackupInfoList();
}

QCoro::Task<> ConvertZLVTViewModel::RefreshDataBackupInfoList()
{
    const QPointer<ConvertZLVTViewModel> self(this);
    setCount(std::nullopt);
    if (!m_selectedFolder) {
        setDataBackupInfoList(nullptr);
        co_return;
    }
    const platform::StorageFolder folder = *m_selectedFolder;
    const auto source = std::make_shared<std::stop_source>();
    setIsRefreshingDataBackupInfoList(true);
    setShowNoBackups(false);
    RefreshDataBackupInfoListCancel = source;
    // Whether this read is still the page's own: a reset or a newer read takes its place.
    const auto current = [self, source] { return self && self->RefreshDataBackupInfoListCancel == source; };
    kit::ScopedFlag refreshing([self, current](bool on) {
        if (!on && current())
            self->setIsRefreshingDataBackupInfoList(false);
    });
    // Reports that arrive after the read ended would show the indicator again; they are dropped.
    const auto reading = std::make_shared<bool>(true);

    co_await showStatus(true, QString());
    // Reports come from the worker; the status bar is the interface thread's.
    const auto progress = [reading](const OrvHelper::Progresses::ProgressInfo& report) {
        platform::Dispatcher::post([reading, text = report.Text] {
            if (*reading)
                kit::startCommand(showStatus(true, text));
        });
    };

    std::shared_ptr<DataBackupInfoCollection> set;
    std::optional<QString> failure;
    bool canceled = false;
    try {
        set = co_await ZelvrantConvert::Helper::GetDataBackupInfoCollection(folder, source->get_token(), progress);
    } catch (const platform::OperationCanceledError&) {
        canceled = true;
    } catch (const std::exception&) {
        // What cannot be read is told; the page stays as a folder without a set.
        failure = Helper::ErrorNotice(std::current_exception());
    }
    *reading = false;
    co_await showStatus(false, QString());
    if (!current())
        co_return;

    self->setDataBackupInfoList(canceled ? nullptr : set);
    const int count = set && !canceled ? int(set->Apps.size()) : 0;
    self->setCount(canceled ? std::nullopt : std::optional<int>(count));
    self->setShowNoBackups(!canceled && count == 0);
    self->RefreshDataBackupInfoListCancel.reset();
    self->setIsRefreshingDataBackupInfoList(false);
    refreshing.release();
    if (failure)
        co_await OrvHelper::UI::ShowMessage(L(QStringLiteral("ConvertFromZelvrantPage_CannotReadSet")) +
                                                QStringLiteral("\n\n") + *failure,
                                            L(QStringLiteral("ConvertFromZelvrant")), L(QStringLiteral("OK")));
}

QCoro::Task<> ConvertZLVTViewModel::Convert(Apps apps)
{
    const QPointer<ConvertZLVTViewModel> self(this);
    kit::ScopedFlag converting([self](bool on) {
        if (self)
            self->setIsConverting(on);
    });
    if (apps.empty() || !m_selectedFolder || !m_set)
        co_return;
    const platform::StorageFolder setFolder = *m_selectedFolder;
    const std::optional<DateTimeUtc> creationDate = m_set->CreationDate;
    if (!creationDate) {
        // The backups are named after the set's date: without one nothing can be made.
        co_await OrvHelper::UI::ShowMessage(L(QStringLiteral("ConvertFromZelvrantPage_NoCreationDate")),
                                            L(QStringLiteral("ConvertFromZelvrant")), L(QStringLiteral("OK")));
        co_return;
    }
    co_await ConversionOutcome::run(
        [apps = std::move(apps), setFolder, date = creationDate->toLocalTime()](
            platform::StorageFolder backupFolder, std::stop_token token, ConversionOutcome::Progress progress) mutable {
            return ZelvrantConvert::Helper::ConvertToKarvelloBackupInfo(std::move(apps), setFolder, backupFolder, date,
                                                                        ConversionOutcome::ErrorReportFileName, token,
                                                                        progress);
        },
        ConversionOutcome::Command::ChosenApps);
}

} // namespace Karvello::Ui
