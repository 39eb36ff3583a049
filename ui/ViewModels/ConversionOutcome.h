#pragma once

#include "engine/conversion/ZelvrantConvert.h"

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

// The end of both conversion commands: awaits the conversion (one stopped before it began counts as
// cancelled with nothing converted), takes the busy overlay down and shows the outcome.
QCoro::Task<> finish(std::function<QCoro::Task<ZelvrantConvert::Helper::ConvertResult>()> conversion,
                     std::shared_ptr<std::stop_source> source, Command command);

// The error report the pages name for a conversion.
inline const QString ErrorReportFileName = QStringLiteral("Convert Error Report.txt");

} // namespace Karvello::Ui::ConversionOutcome
