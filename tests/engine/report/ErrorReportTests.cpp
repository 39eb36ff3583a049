// The error report: what the dialog shows, and what the e-mail and the report file carry.
#include "support/TempDir.h"
#include "support/Wait.h"

#include "engine/ErrorReport.h"

#include "library/culture/CultureHelper.h"

#include "platform/Email.h"
#include "platform/packages/PackageManager.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace Karvello;
using OrvHelper::Progresses::TaskResult;
using testing_support::TempDir;

namespace {

// Stands in for the person at the screen: showReport() records the dialog and returns `answer` at
// once, so no window opens. The default is Primary, the send button, so a report goes on to the
// mail unless a test changes the answer first. The answer ignores primaryEnabled, which lets a
// test press a button that a real dialog would have greyed out.
class FakeDialogs : public platform::Dialogs {
public:
    platform::ContentDialogResult answer = platform::ContentDialogResult::Primary;
    std::vector<platform::ReportDialog> shown;

    QCoro::Task<int> showMessage(platform::MessageDialog) override { co_return 0; }
    QCoro::Task<platform::CheckBoxAnswer> showCheckBoxQuestion(platform::CheckBoxQuestion) override { co_return {}; }
    QCoro::Task<platform::TextInputAnswer> showTextInput(platform::TextInputDialog) override { co_return {}; }
    QCoro::Task<platform::ContentDialogResult> showReport(platform::ReportDialog dialog) override
    {
        // Recorded as it is handed over, so a change made by the caller's adjust callback is
        // already in the copy that tests look at.
        shown.push_back(dialog);
        co_return answer;
    }
};

// Takes the place of the mail program and reports success for each message. An empty `composed` is
// how the tests tell that nothing was sent.
class FakeComposer : public platform::EmailComposer {
public:
    std::vector<platform::EmailMessage> composed;
    bool compose(const platform::EmailMessage& message) override
    {
        composed.push_back(message);
        return true;
    }
};

// The dialogs, the mail program and a temporary folder of the test's own.
class ErrorReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousTemp = qgetenv("TMPDIR");
        // The report file is looked for below this folder by reportPath(), so TMPDIR has to point
        // here before a report runs. The environment belongs to the whole process, hence the copy
        // kept for TearDown().
        qputenv("TMPDIR", temp.qpath().toLocal8Bit());
        platform::Dialogs::setCurrent(&dialogs);
        platform::EmailComposer::setCurrent(&composer);
    }
    void TearDown() override
    {
        // Both registrations point at members of this fixture and have to be cleared before those
        // members are destroyed.
        platform::Dialogs::setCurrent(nullptr);
        platform::EmailComposer::setCurrent(nullptr);
        qputenv("TMPDIR", previousTemp);
    }

    // Runs the reporting coroutine to its end, so the dialog, the file and the mail can be checked
    // right after the call. T comes from the result; for a null result it must be spelled out, as
    // in report<int>(nullptr, ...).
    template <typename T> void report(const TaskResult<T>* result, const QString& otherMsg)
    {
        testing_support::wait(
            Helper::ErrorReportMsg(result, otherMsg, QStringLiteral("Close"), QStringLiteral("Send Email")));
    }
    QString reportPath() const { return temp.qpath("Karvello/QVL Error Report.Txt"); }

    TempDir temp;
    QByteArray previousTemp;
    FakeDialogs dialogs;
    FakeComposer composer;
};

// Looks a key up in the strings now in use, so an expectation follows a reworded text instead of
// repeating it.
QString L(const char* key)
{
    return OrvHelper::CultureHelper::getLocalizedString(QString::fromLatin1(key));
}

// Sets the three parts of a failed result independently: Msg, ResultString (a key) and the
// exception. With a null `error` the result has texts but no exception, which is what keeps the
// send button disabled.
TaskResult<int> failedWith(std::exception_ptr error, const QString& msg = {}, const QString& resultString = {})
{
    TaskResult<int> result;
    result.Msg = msg;
    result.ResultString = resultString;
    result.setException(std::move(error));
    return result;
}

// Message and path are kept apart in the error: a person's text leaves the path out, while the
// technical text puts it on a line of its own after "Path: ".
const platform::Error missingFolder(platform::ErrorKind::NotFound, QStringLiteral("The data folder is missing"),
                                    QStringLiteral("C:\\Data\\Users\\DefApps\\APPDATA\\Local\\Packages\\X"));

} // namespace

TEST_F(ErrorReportTest, AFailureWithAnErrorIsReportedAndSent)
{
    // All three parts are set, so each can be followed to its place: Msg becomes the dialog's
    // title, the key becomes the first reason in the text, and the exception gives the second
    // reason and the details.
    const TaskResult<int> result =
        failedWith(std::make_exception_ptr(missingFolder), QStringLiteral("Backup failed"), "Cannot_GetDataFolder");
    report(&result, QStringLiteral("While backing up Notes"));

    ASSERT_EQ(dialogs.shown.size(), 1u);
    const platform::ReportDialog& dialog = dialogs.shown[0];
    EXPECT_EQ(dialog.title, "Backup failed");
    const QString errorText = QStringLiteral("platform::Error (NotFound): The data folder is missing\r\n"
                                             "Path: C:\\Data\\Users\\DefApps\\APPDATA\\Local\\Packages\\X");
    // What a person reads first (the result's reason, then the error's), then the details.
    EXPECT_EQ(dialog.text, "While backing up Notes\r\n\r\nCannot find the app's data folder.\r\n\r\n" +
                               L("Error_NotFound") + "\r\n\r\n" + errorText);
    EXPECT_EQ(dialog.primaryButton, "Send Email");
    EXPECT_TRUE(dialog.primaryEnabled);
    EXPECT_EQ(dialog.secondaryButton, "Close");

    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$")).match(Helper::AppVersion()).hasMatch());
    ASSERT_EQ(composer.composed.size(), 1u);
    const platform::EmailMessage& email = composer.composed[0];
    EXPECT_EQ(email.to, "support@example.org");
    EXPECT_EQ(email.subject, "Karvello Error Report");
    // The mail's body holds the version, the extra message and the title. The error's kind and
    // path are left to the attachment.
    EXPECT_EQ(email.body, "Version : " + Helper::AppVersion() + "\r\n\r\nWhile backing up Notes\r\n\r\nBackup failed");
    EXPECT_EQ(email.attachment, reportPath());
    // The file gives the key itself, not its text, and omits the title. The comparison is byte for
    // byte, so the \n\r after the key, where other breaks are \r\n, counts as part of the format.
    EXPECT_EQ(temp.read("Karvello/QVL Error Report.Txt"),
              ("AppVersion : " + Helper::AppVersion() + "\r\nResultString: Cannot_GetDataFolder\n\r" +
               "While backing up Notes\r\n\r\n" + errorText)
                  .toUtf8());
}

TEST_F(ErrorReportTest, TitleAndTextOfEachKindOfResult)
{
    const TaskResult<int> keyOnly = failedWith(nullptr, {}, QStringLiteral("Cannot_GetZipFile"));
    // "Key" has no text in the resources, so it is shown as it stands. With no exception to
    // describe, Msg closes the text as well as being the title.
    const TaskResult<int> msgOnly = failedWith(nullptr, QStringLiteral("Nothing to restore"), QStringLiteral("Key"));
    const TaskResult<int> errorOnly = failedWith(std::make_exception_ptr(std::runtime_error("disk full")));
    const TaskResult<int> empty;
    // An exception need not derive from std::exception. The thrown int still counts as an error,
    // so the report can be sent, but its details can say no more than that the type is unknown.
    const TaskResult<int> notAnException = failedWith(std::make_exception_ptr(42), {}, QStringLiteral("Key"));
    const struct {
        const TaskResult<int>* result;
        QString otherMsg;
        QString title;
        QString text;
        // True for just the results that hold an exception; a message or a key alone gives nothing
        // to send.
        bool canSend;
    } cases[] = {
        // A key is told by its text, never as the key.
        {&keyOnly, {}, L("Cannot_GetZipFile"), L("Cannot_GetZipFile"), false},
        {&msgOnly, "More", "Nothing to restore", "More\r\n\r\nKey\r\n\r\nNothing to restore", false},
        {&errorOnly, {}, L("UnexpectedError"), "std::runtime_error: disk full", true},
        {&empty, {}, "Error", "", false},
        {&notAnException, {}, L("UnexpectedError"), "Key\r\n\r\nAn error of an unknown type", true},
        {nullptr, "Only this", "Error", "Only this", false},
    };
    // Two of the cases have the send button enabled. Answering with the other button keeps them
    // from sending, so the checks after the loop hold for the whole table.
    dialogs.answer = platform::ContentDialogResult::Secondary;
    for (const auto& c : cases) {
        // Without this, shown[0] would still be the first case's dialog.
        dialogs.shown.clear();
        report(c.result, c.otherMsg);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].title, c.title);
        EXPECT_EQ(dialogs.shown[0].text, c.text);
        EXPECT_EQ(dialogs.shown[0].primaryEnabled, c.canSend) << c.title.toStdString();
    }
    // Closed with the other button: nothing is written or sent.
    EXPECT_TRUE(composer.composed.empty());
    EXPECT_FALSE(QFile::exists(reportPath()));
}

TEST_F(ErrorReportTest, TheSendButtonDoesNothingWithoutAnError)
{
    const TaskResult<int> keyOnly = failedWith(nullptr, {}, QStringLiteral("Cannot_GetZipFile"));
    // The fake answers Primary although the button is disabled, so the reporting code itself has
    // to check for an exception before it writes or sends.
    report(&keyOnly, {});
    report<int>(nullptr, QStringLiteral("x"));
    // A bare nullptr has no type from which a result type could be deduced, so this call also
    // checks that such a caller compiles.
    testing_support::wait(
        Helper::ErrorReportMsg(nullptr, QStringLiteral("y"), QStringLiteral("Close"), QStringLiteral("Send")));
    EXPECT_EQ(dialogs.shown.back().title, "Error");
    EXPECT_EQ(dialogs.shown.back().text, "y");
    EXPECT_EQ(dialogs.shown.size(), 3u);
    EXPECT_TRUE(composer.composed.empty());
    EXPECT_FALSE(QFile::exists(reportPath()));
}

TEST_F(ErrorReportTest, AnEmptyExtraMessageAddsNothing)
{
    const TaskResult<int> result = failedWith(std::make_exception_ptr(missingFolder));
    report(&result, {});
    ASSERT_EQ(composer.composed.size(), 1u);
    // The title is the person's text, not the message with its path; the details follow in the text.
    const QString title = L("Error_NotFound");
    EXPECT_EQ(dialogs.shown[0].title, title);
    // With no Msg, the error's text for a person moves up to the title and is not repeated here;
    // with no key and no extra message either, the technical text comes first.
    EXPECT_TRUE(dialogs.shown[0].text.startsWith("platform::Error (NotFound)"));
    EXPECT_EQ(composer.composed[0].body, "Version : " + Helper::AppVersion() + "\r\n\r\n" + title);
    // An empty key still leaves its "ResultString: " line, while the empty extra message leaves no
    // blank paragraph, so the rest of the file equals the dialog's text.
    EXPECT_EQ(QString::fromUtf8(temp.read("Karvello/QVL Error Report.Txt")),
              "AppVersion : " + Helper::AppVersion() + "\r\nResultString: \n\r" + dialogs.shown[0].text);

    // A later report replaces the file.
    const TaskResult<int> later = failedWith(std::make_exception_ptr(std::logic_error("later")));
    report(&later, {});
    EXPECT_TRUE(temp.read("Karvello/QVL Error Report.Txt").endsWith("std::logic_error: later"));
}

TEST_F(ErrorReportTest, WithoutATemporaryFolderTheMailGoesWithoutAttachment)
{
    // A plain file of that name keeps the folder from being created, whatever rights the user
    // running the tests has.
    temp.write("Karvello", "a file where the folder should be");
    const TaskResult<int> result = failedWith(std::make_exception_ptr(missingFolder), QStringLiteral("Failed"));
    report(&result, {});
    ASSERT_EQ(composer.composed.size(), 1u);
    EXPECT_TRUE(composer.composed[0].attachment.isEmpty());
    EXPECT_EQ(composer.composed[0].body, "Version : " + Helper::AppVersion() + "\r\n\r\nFailed");
}

TEST_F(ErrorReportTest, TheCallerMayAdjustTheDialog)
{
    const TaskResult<int> result = failedWith(std::make_exception_ptr(missingFolder), QStringLiteral("Failed"));
    // The callback gets the finished dialog just before it is shown and may change it in place.
    testing_support::wait(Helper::ErrorReportMsg(&result, {}, QStringLiteral("Close"), QStringLiteral("Send"),
                                                 [](platform::ReportDialog& dialog) { dialog.title = "Adjusted"; }));
    EXPECT_EQ(dialogs.shown.at(0).title, "Adjusted");
    // The mail keeps the report's own title.
    EXPECT_TRUE(composer.composed.at(0).body.endsWith("Failed"));
}

TEST_F(ErrorReportTest, NothingHappensWithoutDialogs)
{
    // Undoes part of SetUp() and leaves the composer in place, so an empty `composed` shows that a
    // report nobody could answer is not mailed.
    platform::Dialogs::setCurrent(nullptr);
    const TaskResult<int> result = failedWith(std::make_exception_ptr(missingFolder));
    report(&result, {});
    EXPECT_TRUE(composer.composed.empty());
    EXPECT_FALSE(QFile::exists(reportPath()));
}

// The about page shows the own package's version and the reports give theirs: one number for both.
TEST(AppVersion, IsTheOwnPackagesVersion)
{
    EXPECT_EQ(Karvello::Helper::AppVersion(), platform::PackageManager::currentPackage().id.version.toString());
    // A package's full name has the version as one of its parts, so a version number kept
    // separately would show up here as a mismatch.
    EXPECT_TRUE(platform::PackageManager::currentPackage().id.fullName.contains(Karvello::Helper::AppVersion()));
}
