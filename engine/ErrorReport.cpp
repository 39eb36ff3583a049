#include "ErrorReport.h"

#include "ErrorText.h"
#include "TextFiles.h"

#include "library/culture/CultureHelper.h"
#include "library/ui/NotTaken.h"

#include "platform/Email.h"
#include "platform/PhonePaths.h"
#include "platform/SafeWrite.h"
#include "platform/Worker.h"

#include <QFile>

namespace Karvello::Helper {

const QString DevEmail = QStringLiteral(KARVELLO_SUPPORT_EMAIL);
const QString ForumUrl = QStringLiteral(KARVELLO_FORUM_URL);

QString AppVersion()
{
    return QStringLiteral(KARVELLO_VERSION);
}

namespace {

QString paragraph(const QString& text)
{
    return text.isEmpty() ? QString() : text + QStringLiteral("\r\n\r\n");
}

// The text of a result's key: the key names a text, and a person reads the text.
QString reasonOf(const ReportedResult& result)
{
    return result.ResultString.isEmpty() ? QString()
                                         : OrvHelper::CultureHelper::getLocalizedString(result.ResultString);
}

// The failure in the result's own words: its message, else what a person reads of its error, else the
// text of its reason.
QString headlineOf(const std::optional<ReportedResult>& result)
{
    const QString error = OrvHelper::CultureHelper::getLocalizedString(QStringLiteral("Error"));
    if (!result)
        return error;
    QString title;
    if (!result->Msg.isEmpty())
        title = result->Msg;
    else if (const std::optional<QString> message = ErrorMessage(result->Exception))
        title = *message;
    else
        title = reasonOf(*result);
    return title.isEmpty() ? error : title;
}

// The dialog's title: what failed, in few words. A result without a message of its own takes the
// caller's ("The app data could not be backed up."), so that the reason, a sentence or two on what
// happened and what to do, stands in the text rather than cut short in the title.
QString titleOf(const std::optional<ReportedResult>& result, const QString& otherMsg)
{
    if (result && result->Msg.isEmpty() && !otherMsg.isEmpty())
        return otherMsg;
    return headlineOf(result);
}

// What a person reads first, then the details: with an error, its technical text; without, the
// result's message or reason. Nothing the title already says is said again.
QString textOf(const std::optional<ReportedResult>& result, const QString& otherMsg)
{
    if (!result)
        return otherMsg;
    const QString title = titleOf(result, otherMsg);
    const QString reason = reasonOf(*result);
    QStringList lines;
    if (result->Exception) {
        if (!reason.isEmpty() && reason != title)
            lines << reason;
        if (const std::optional<QString> message = ErrorMessage(result->Exception); message && *message != title)
            lines << *message;
        lines << ErrorFullText(result->Exception);
    } else {
        const QString details = result->Msg.isEmpty() ? reason : result->Msg;
        if (!reason.isEmpty() && reason != details && reason != title)
            lines << reason;
        lines << details;
    }
    return (otherMsg == title ? QString() : paragraph(otherMsg)) + lines.join(QStringLiteral("\r\n\r\n"));
}

// The report file's whole text; the odd "\n\r" is the format the reports have always had.
QString reportFileText(const ReportedResult& result, const QString& otherMsg)
{
    return QStringLiteral("AppVersion : ") + AppVersion() + QStringLiteral("\r\nResultString: ") + result.ResultString +
           QStringLiteral("\n\r") + paragraph(otherMsg) + ErrorFullText(result.Exception);
}

// The report file's host path, replacing an earlier report; none when the temporary folder or the
// file cannot be had. Errors of the write itself are thrown.
std::optional<QString> writeReportFile(const QByteArray& content)
{
    std::unique_ptr<platform::AtomicFile> out;
    try {
        const platform::StorageFolder folder =
            platform::StorageFolder::fromPath(QFile::decodeName(platform::temporaryFolder().c_str()));
        out = std::make_unique<platform::AtomicFile>(folder, ErrorReportFileName);
    } catch (const platform::Error&) {
        return std::nullopt;
    }
    TextFiles::write(out->file(), content);
    return QFile::decodeName(out->commit().hostPath().c_str());
}

} // namespace

QCoro::Task<void> ErrorReportMsg(std::optional<ReportedResult> taskRes, QString otherMsg, QString close,
                                 QString sendEmail, std::function<void(platform::ReportDialog&)> modDialog)
{
    platform::Dialogs* dialogs = platform::Dialogs::current();
    if (!dialogs)
        co_return;
    const bool hasError = taskRes && taskRes->Exception;
    platform::ReportDialog dialog;
    dialog.title = titleOf(taskRes, otherMsg);
    dialog.text = textOf(taskRes, otherMsg);
    dialog.primaryButton = sendEmail;
    dialog.primaryEnabled = hasError;
    dialog.secondaryButton = close;
    if (modDialog)
        modDialog(dialog);
    const platform::ContentDialogResult choice = co_await dialogs->showReport(dialog);
    if (choice != platform::ContentDialogResult::Primary || !hasError)
        co_return;

    platform::EmailMessage email;
    email.to = DevEmail;
    email.subject = ErrorReportSubject;
    email.body = QStringLiteral("Version : ") + AppVersion() + QStringLiteral("\r\n\r\n") + paragraph(otherMsg) +
                 headlineOf(taskRes);
    const QByteArray report = reportFileText(*taskRes, otherMsg).toUtf8();
    email.attachment =
        (co_await platform::runOnWorker({}, [report] { return writeReportFile(report); })).value_or(QString());
    const bool taken =
        co_await platform::runOnWorker({}, [email] { return platform::EmailComposer::current().compose(email); });
    co_await OrvHelper::UI::TellWhenNotTaken(
        taken,
        OrvHelper::CultureHelper::GetLocalizedString(QStringLiteral("SettingsPage_NoEmailProgram"), {}, {DevEmail}),
        ErrorReportSubject);
}

} // namespace Karvello::Helper
