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

QString titleOf(const std::optional<ReportedResult>& result)
{
    if (!result)
        return QStringLiteral("Error");
    QString title;
    if (!result->Msg.isEmpty())
        title = result->Msg;
    else if (const std::optional<QString> message = ErrorMessage(result->Exception))
        title = *message;
    else
        title = result->ResultString;
    return title.isEmpty() ? QStringLiteral("Error") : title;
}

QString textOf(const std::optional<ReportedResult>& result, const QString& otherMsg)
{
    if (!result)
        return otherMsg;
    QString details;
    if (result->Exception)
        details = ErrorFullText(result->Exception);
    else if (!result->Msg.isEmpty())
        details = result->Msg;
    else
        details = result->ResultString;
    return paragraph(otherMsg) + details;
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
    dialog.title = titleOf(taskRes);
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
                 titleOf(taskRes);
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
