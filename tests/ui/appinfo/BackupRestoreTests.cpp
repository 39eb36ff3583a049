// Backing up from the page and restoring, resetting and deleting, through the page's own buttons and
// dialogs; and the question before a backup would replace another.
#include "AppInfoFixture.h"

#include "ui/Services/DialogService.h"
#include "ui/kit/Commands.h"

#include "library/culture/CultureHelper.h"
#include "platform/Error.h"

#include <QCoro/QCoroTimer>
#include <QTest>

#include <QSettings>

#include <gtest/gtest.h>

namespace testing_support::ui {
namespace {

class BackupRestoreTest : public AppInfoTest {
protected:
    // Backs up under name through the command bar and the name dialog.
    void backUp(const QString& name)
    {
        const qsizetype before = rows().size();
        clickCommand(QStringLiteral("bBackupData"));
        enterName(name);
        ASSERT_TRUE(waitFor([&] { return rows().size() == before + 1; }));
        waitUntilIdle();
    }
};

class BothLayouts : public BackupRestoreTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BothLayouts, BackingUpThenRestoringGetsEveryByteBack)
{
    const bool single = GetParam();
    setBackupToSingleFile(single);
    const std::map<std::string, QByteArray> original = tree(notesDataPath());
    open(notesFullName);
    backUp(QStringLiteral("Before the trip"));
    EXPECT_EQ(rows(), QStringList{"Before the trip"});
    EXPECT_EQ(lastToast(), localized("DataHasBeenBackedUpSuccessfully"));
    if (single) {
        EXPECT_TRUE(zipEntries(notesBackups() / "Before the trip.zip").contains(QStringLiteral("AppInfo.txt")));
    } else {
        EXPECT_TRUE(std::filesystem::exists(notesBackups() / "Before the trip" / "AppInfo.txt"));
        EXPECT_FALSE(zipEntries(notesBackups() / "Before the trip" / "AppData.zip").isEmpty());
    }

    phone.write(onPhone(notesData) / "LocalState/notes.txt", "overwritten");
    phone.write(onPhone(notesData) / "LocalState/new.txt", "made after the backup");
    std::filesystem::remove_all(notesDataPath() / "Settings");

    clickInRow(QStringLiteral("Before the trip"), QStringLiteral("bRestoreBackup"));
    const QString question = answerDialog(0);
    EXPECT_TRUE(question.startsWith(QStringLiteral("Before the trip"))) << question.toStdString();
    waitUntilIdle();
    EXPECT_EQ(lastToast(), localized("DataHasBeenRestoredSuccessfully"));
    EXPECT_EQ(tree(notesDataPath()), original);
}

// The backup folder gone when the backup starts (its drive not mounted): the report says so and what to
// do, in words of its own, with no path in its title.
TEST_F(BackupRestoreTest, ABackupFolderThatIsGoneIsToldWithWhatToDo)
{
    open(notesFullName);
    std::filesystem::remove_all(backups());
    clickCommand(QStringLiteral("bBackupData"));
    enterName(QStringLiteral("Lost"));
    QQuickItem* title = waitForItem(window, QStringLiteral("dialogTitle"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->property("text").toString(), localized("CannotBackupAppData"));
    const QString text = findItem(window, QStringLiteral("dialogReportText"))->property("text").toString();
    EXPECT_TRUE(text.startsWith(localized("Error_BackupFolderMissing"))) << text.toStdString();
    // The details name the folder, for the report.
    EXPECT_TRUE(text.contains(QString::fromStdString(backups().string()))) << text.toStdString();
    EXPECT_EQ(lastToast(), localized("CannotBackupAppData"));
    answerDialog(1);
    EXPECT_TRUE(rows().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Layouts, BothLayouts, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "SingleFile" : "Folder"; });

TEST_F(BackupRestoreTest, ResetEmptiesTheDataFolderOnlyWhenConfirmed)
{
    open(notesFullName);
    clickCommand(QStringLiteral("bResetData"));
    answerDialog(1);
    waitUntilIdle();
    EXPECT_TRUE(std::filesystem::exists(notesDataPath() / "LocalState/notes.txt"));

    clickCommand(QStringLiteral("bResetData"));
    answerDialog(0);
    waitUntilIdle();
    for (const auto& [path, content] : tree(notesDataPath()))
        EXPECT_TRUE(path.ends_with('/')) << "a file is left: " << path;
    EXPECT_TRUE(std::filesystem::exists(notesDataPath() / "TempState"));
    EXPECT_EQ(findItem(window, QStringLiteral("APPDataSize"))->property("text").toString(), QStringLiteral("0 bytes"));
}

TEST_F(BackupRestoreTest, DeleteRemovesTheRowAndTheFiles)
{
    setBackupToSingleFile(false);
    open(notesFullName);
    backUp(QStringLiteral("keep"));
    backUp(QStringLiteral("drop"));
    ASSERT_TRUE(std::filesystem::exists(notesBackups() / "drop"));

    clickInRow(QStringLiteral("drop"), QStringLiteral("bDeleteBackup"));
    // Ticking "do not show again" counts only with yes.
    answerDialog(1, true);
    EXPECT_TRUE(QSettings(QStringLiteral("Karvello"), QStringLiteral("Karvello"))
                    .value(QStringLiteral("Confirmation_BackupDelete"), true)
                    .toBool());
    EXPECT_EQ(rows(), (QStringList{"drop", "keep"}));

    clickInRow(QStringLiteral("drop"), QStringLiteral("bDeleteBackup"));
    answerDialog(0);
    ASSERT_TRUE(waitFor([&] { return rows() == QStringList{"keep"}; }));
    EXPECT_FALSE(std::filesystem::exists(notesBackups() / "drop"));
    EXPECT_TRUE(std::filesystem::exists(notesBackups() / "keep" / "AppData.zip"));
}

// Names that land on an existing backup's file: the same clean name, or the same name in another
// letter case, as the phone's storage matches names.
TEST_F(BackupRestoreTest, ABackupThatWouldReplaceAnotherAsksFirst)
{
    setBackupToSingleFile(true);
    // A backup whose name holds a character a file name may not: its file bears the clean name.
    writeZip(notesBackups() / "Notes daily.zip",
             {{QStringLiteral("AppData/LocalState/notes.txt"), "old"},
              {QStringLiteral("AppInfo.txt"),
               notesDescription(QStringLiteral("Notes: daily"), QStringLiteral("2019-05-05T10:00:00Z"))}});
    open(notesFullName);
    ASSERT_EQ(rows(), QStringList{"Notes: daily"});
    const auto before = std::filesystem::last_write_time(notesBackups() / "Notes daily.zip");

    for (const QString& name : {QStringLiteral("Notes daily"), QStringLiteral("notes DAILY")}) {
        clickCommand(QStringLiteral("bBackupData"));
        enterName(name);
        const QString question = answerDialog(1);
        EXPECT_TRUE(question.contains(name)) << question.toStdString();
        waitUntilIdle();
        EXPECT_EQ(rows(), QStringList{"Notes: daily"}) << name.toStdString();
        EXPECT_EQ(std::filesystem::last_write_time(notesBackups() / "Notes daily.zip"), before);
        EXPECT_EQ(namesIn(notesBackups()), std::set<std::string>{"Notes daily.zip"});
    }

    clickCommand(QStringLiteral("bBackupData"));
    enterName(QStringLiteral("Notes daily"));
    answerDialog(0);
    ASSERT_TRUE(waitFor([&] { return rows() == QStringList{"Notes daily"}; }));
    waitUntilIdle();
    // The old row is gone: deleting it would have deleted the new backup.
    EXPECT_EQ(namesIn(notesBackups()), std::set<std::string>{"Notes daily.zip"});
    EXPECT_TRUE(zipEntries(notesBackups() / "Notes daily.zip")
                    .contains(QStringLiteral("AppData/LocalState/deep/er/photo.bin")));

    // A name of its own asks nothing.
    clickCommand(QStringLiteral("bBackupData"));
    enterName(QStringLiteral("Weekly"));
    ASSERT_TRUE(waitFor([&] { return rows().size() == 2; }));
    EXPECT_FALSE(Karvello::Ui::DialogService::instance()->current());
}

// A listed backup of exactly the name, in the other layout, lies elsewhere on disk; the user is asked
// all the same, and no keeps the list as it was.
TEST_F(BackupRestoreTest, ABackupNamedAsAListedOneOfTheOtherLayoutAsksFirst)
{
    setBackupToSingleFile(true);
    writeZip(notesBackups() / "Monthly" / "AppData.zip", {{QStringLiteral("LocalState/notes.txt"), "old"}});
    home.write(notesBackups() / "Monthly" / "AppInfo.txt",
               notesDescription(QStringLiteral("Monthly"), QStringLiteral("2019-05-05T10:00:00Z")));
    open(notesFullName);
    ASSERT_EQ(rows(), QStringList{"Monthly"});

    clickCommand(QStringLiteral("bBackupData"));
    enterName(QStringLiteral("Monthly"));
    EXPECT_TRUE(answerDialog(1).contains(QStringLiteral("Monthly")));
    waitUntilIdle();
    EXPECT_EQ(rows(), QStringList{"Monthly"});
    EXPECT_EQ(namesIn(notesBackups()), std::set<std::string>{"Monthly"});
}

// An error that escapes another command while the name dialog is open is shown over it; the dialog
// and what was typed stay, and the backup goes on under that name.
TEST_F(BackupRestoreTest, AnErrorElsewhereLeavesTheOpenNameDialogAsItWas)
{
    open(notesFullName);
    clickCommand(QStringLiteral("bBackupData"));
    ASSERT_TRUE(waitForItem(window, QStringLiteral("tbEdit")));
    QTest::qWait(0);
    typeText(window, QStringLiteral("Typed before"));
    kit::startCommand([]() -> QCoro::Task<> {
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        throw platform::Error(platform::ErrorKind::Io, QStringLiteral("Something else failed"));
    }());
    // The error is told in the person's words of its kind.
    EXPECT_TRUE(answerDialog(0).contains(OrvHelper::CultureHelper::getLocalizedString(QStringLiteral("Error_Io"))));
    QQuickItem* box = waitForItem(window, QStringLiteral("tbEdit"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->property("text").toString(), QStringLiteral("Typed before"));
    click(window, QStringLiteral("bOK"));
    ASSERT_TRUE(waitFor([&] { return rows() == QStringList{"Typed before"}; }));
    waitUntilIdle();
}

} // namespace
} // namespace testing_support::ui
