#pragma once

#include "library/progresses/TaskResult.h"

#include "platform/Dialogs.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <cstddef>
#include <exception>
#include <functional>
#include <optional>

// The error-report dialog of a failed operation, with the report file and the e-mail to support.
namespace Karvello::Helper {

// The support address and the forum's address, set when the application is built.
extern const QString DevEmail;
extern const QString ForumUrl;
// The application's version, "major.minor.build.revision".
QString AppVersion();

inline const QString ErrorReportFileName = QStringLiteral("QVL Error Report.Txt");
inline const QString ErrorReportSubject = QStringLiteral("Karvello Error Report");

// What the report shows of a result.
struct ReportedResult {
    QString Msg;
    QString ResultString;
    std::exception_ptr Exception;
};

// Shows the report of taskRes (none: of otherMsg alone) in the interface's report dialog and waits for
// it to close; nothing happens while the interface has installed no dialogs. The title says what
// failed (the result's message, else otherMsg, else what a person reads of the error or the reason);
// the text says why and what to do, in the person's words, then the error's technical details. The e-mail button is
// enabled only for a result that carries an error; it writes the report file into the temporary folder
// (without one when the file cannot be created there) and hands the e-mail with the file attached to
// the mail program. modDialog, when given, adjusts the dialog before it is shown. Errors other than
// those of creating the file reach the caller. Call on the interface thread.
QCoro::Task<void> ErrorReportMsg(std::optional<ReportedResult> taskRes, QString otherMsg, QString close,
                                 QString sendEmail, std::function<void(platform::ReportDialog&)> modDialog = {});

inline QCoro::Task<void> ErrorReportMsg(std::nullptr_t, QString otherMsg, QString close, QString sendEmail,
                                        std::function<void(platform::ReportDialog&)> modDialog = {})
{
    return ErrorReportMsg(std::optional<ReportedResult>(), std::move(otherMsg), std::move(close), std::move(sendEmail),
                          std::move(modDialog));
}

template <typename T>
QCoro::Task<void> ErrorReportMsg(const OrvHelper::Progresses::TaskResult<T>* taskRes, QString otherMsg, QString close,
                                 QString sendEmail, std::function<void(platform::ReportDialog&)> modDialog = {})
{
    std::optional<ReportedResult> reported;
    if (taskRes)
        reported = ReportedResult{taskRes->Msg, taskRes->ResultString, taskRes->Exception()};
    return ErrorReportMsg(std::move(reported), std::move(otherMsg), std::move(close), std::move(sendEmail),
                          std::move(modDialog));
}

} // namespace Karvello::Helper
