#include "ConversionOutcome.h"

#include "engine/ErrorText.h"
#include "library/culture/CultureHelper.h"
#include "library/culture/FormatText.h"
#include "library/ui/UI.h"

#include "ui/SettingsService.h"
#include "ui/Views/Busy.h"

#include "platform/Pickers.h"

#include <cmath>

namespace Karvello::Ui::ConversionOutcome {

using OrvHelper::CultureHelper::L;

namespace {

// A line feed and a carriage return between the lines of a toast.
QString lines(const QStringList& parts)
{
    return parts.join(QStringLiteral("\n\r"));
}

qint64 whole(std::optional<double> value)
{
    return std::llround(value.value_or(0));
}

// The text of key, or of its plural form for total, filled with done and total. Every form of these
// texts may name both numbers.
QString counted(const QString& text, qint64 done, qint64 total)
{
    return OrvHelper::formatText(text, {QString::number(done), QString::number(total)});
}

QString converted(qint64 done, qint64 total)
{
    return counted(
        OrvHelper::CultureHelper::GetPluralLocalizedString(QStringLiteral("AppsHaveBeenConverted"), double(total)),
        done, total);
}

} // namespace

QString Toast::image() const
{
    return success ? QStringLiteral("symbol_ok.png") : QStringLiteral("symbol_error.png");
}

Toast describe(const std::optional<ZelvrantConvert::Helper::ConvertResult>& result, bool canceled, Command command)
{
    if (!result)
        return {false, L(QStringLiteral("ErrorWhileConvertingFromZelvrant"))};
    const qint64 total = whole(result->Count);
    const qint64 done = whole(result->SuccessedProgress);
    if (canceled) {
        if (command == Command::ChosenApps && (total == 0 || done == 0))
            return {false, lines({L(QStringLiteral("OperationCanceled")),
                                  counted(L(QStringLiteral("AppsHaveBeenConverted_Zero")), done, total)})};
        return {false, lines({L(QStringLiteral("OperationCanceled")), converted(done, total)})};
    }
    if (!result->Success) {
        // An early end always says why; a message that does not is no reason to show nothing.
        const QString message =
            result->Msg.isEmpty() ? L(QStringLiteral("ErrorWhileConvertingFromZelvrant")) : result->Msg;
        return {false, message};
    }
    const std::size_t written = result->Result.size();
    if (written == 0)
        return {false, L(QStringLiteral("CannotConvertFromZelvrant"))};
    const QString finished = L(QStringLiteral("OperationFinished"));
    if (written == 1) {
        // The text for one holds the counts' places too; the plural of the total, filled in, reads
        // right whatever the run's total ("1 of 3 apps converted").
        const QString last =
            command == Command::WholeSet ? L(QStringLiteral("AppDataHaveBeenConverted")) : converted(done, total);
        return {true, lines({finished, result->Result.front()->DisplayName(), last})};
    }
    return {true, lines({finished, converted(done, total)})};
}

QCoro::Task<> show(std::optional<ZelvrantConvert::Helper::ConvertResult> result, bool canceled,
                   std::exception_ptr error, Command command)
{
    const Toast toast = describe(result, canceled, command);
    OrvHelper::UI::ShowToastNotification(toast.image(), toast.text, OrvHelper::UI::NotificationAudioNames::Default,
                                         QString());
    if (result)
        co_return;
    QString content = L(QStringLiteral("UnhandledException"));
    if (const std::optional<QString> what = Helper::ErrorMessage(error))
        content += QStringLiteral("\n\n") + *what;
    co_await OrvHelper::UI::ShowMessage(content, L(QStringLiteral("ConvertFromZelvrant")), L(QStringLiteral("OK")));
}

QCoro::Task<> run(Conversion conversion, Command command)
{
    const std::optional<platform::StorageFolder> backupFolder =
        co_await SettingsService::Instance().BackupFolder_Storage();
    if (!backupFolder)
        co_return;
    const auto source = std::make_shared<std::stop_source>();
    const auto cancel = [source] { source->request_stop(); };
    const QString text = L(QStringLiteral("Converting"));
    Busy::SetBusy(true, text, QString(), cancel, std::nullopt, std::nullopt, true);
    // From the worker: the overlay takes its changes from any thread, in call order.
    const Progress progress = [text, cancel](const OrvHelper::Progresses::ProgressInfo& report) {
        Busy::SetBusy(true, text, report.Text, cancel,
                      OrvHelper::Progresses::ProgressInfo::_divideProgressByCount(report.Progress, report.Count, 2),
                      std::nullopt, true);
    };

    std::optional<ZelvrantConvert::Helper::ConvertResult> result;
    std::exception_ptr error;
    try {
        result = co_await conversion(*backupFolder, source->get_token(), progress);
    } catch (const platform::OperationCanceledError&) {
        // Stopped before it began: nothing was converted.
        result.emplace();
    } catch (...) {
        error = std::current_exception();
    }
    Busy::SetBusy(false, QString(), QString(), nullptr, std::nullopt, std::nullopt, false);
    co_await show(std::move(result), source->stop_requested(), error, command);
}

QCoro::Task<std::optional<QString>> pickSetFolder()
{
    platform::Pickers* pickers = platform::Pickers::current();
    if (!pickers)
        co_return std::nullopt;
    platform::FolderPickerSettings settings;
    settings.title = OrvHelper::CultureHelper::getLocalizedString(QStringLiteral("ChooseZelvrantFolder_Title"));
    settings.suggestedStartLocation = platform::PickerLocationId::Desktop;
    settings.viewMode = platform::PickerViewMode::List;
    co_return co_await pickers->pickSingleFolder(settings);
}

} // namespace Karvello::Ui::ConversionOutcome
