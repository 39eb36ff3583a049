#pragma once

#include "engine/conversion/ZelvrantConvert.h"
#include "library/progresses/ProgressInfo.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

// How a conversion of Zelvrant backups ends for the user: one toast, and after a run that ended with
// an error also a message naming it. The application list converts a whole set, the conversion page
// the applications chosen from one; the two tell the outcome alike but for two lines, which Command
// picks.
namespace Karvello::Ui::ConversionOutcome {

enum class Command {
    // After a cancellation with nothing converted the plural text for the run's total; one converted
    // application is followed by "AppDataHaveBeenConverted".
    WholeSet,
    // After a cancellation with nothing converted "AppsHaveBeenConverted_Zero"; one converted
    // application is followed by the plural text.
    ChosenApps,
};

struct Toast {
    bool success = false;
    QString text;
    // "symbol_ok.png" or "symbol_error.png".
    QString image() const;
};

// The toast of a run. result is none when the run ended with an error; canceled tells whether the
// user asked to stop it. The plural text follows the number of applications of the run and is filled
// with the number converted ({0}) and that total ({1}).
Toast describe(const std::optional<ZelvrantConvert::Helper::ConvertResult>& result, bool canceled, Command command);

// Shows the toast of describe; when result is none also waits for the message of the unexpected
// error, titled "ConvertFromZelvrant", with error's own text under it when there is one. Interface
// thread.
QCoro::Task<> show(std::optional<ZelvrantConvert::Helper::ConvertResult> result, bool canceled,
                   std::exception_ptr error, Command command);

// What a run reports its progress through; called from the worker.
using Progress = std::function<void(const OrvHelper::Progresses::ProgressInfo&)>;
// The conversion itself, given the backup folder, the run's stop token and its progress.
using Conversion = std::function<QCoro::Task<ZelvrantConvert::Helper::ConvertResult>(platform::StorageFolder,
                                                                                     std::stop_token, Progress)>;

// Both conversion commands once their inputs are chosen: the backup folder looked up (without one
// nothing runs), the busy overlay with its cancel button and the run's progress, the conversion
// awaited (one stopped before it began counts as cancelled with nothing converted), the overlay taken
// down and the outcome shown. Interface thread.
QCoro::Task<> run(Conversion conversion, Command command);

// Asks for the folder of a Zelvrant set, as both conversion commands do; none when the user cancels
// or no picker is there. Interface thread.
QCoro::Task<std::optional<QString>> pickSetFolder();

// The error report the pages name for a conversion.
inline const QString ErrorReportFileName = QStringLiteral("Convert Error Report.txt");

} // namespace Karvello::Ui::ConversionOutcome
