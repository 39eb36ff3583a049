// The page's conveniences: launching, the installation folder's archive, the clipboard and the folders.
#include "../pickers/PickerDriver.h"
#include "AppInfoFixture.h"

#include "ui/Pickers/PagePickers.h"
#include "ui/Services/DialogService.h"
#include "ui/ViewModels/InstallationArchive.h"
#include "ui/kit/ModalHost.h"

#include "library/culture/CultureHelper.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QSettings>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace testing_support::ui {
namespace {

class ToolsTest : public AppInfoTest {};

TEST_F(ToolsTest, LaunchingAsksAndTellsWhenNothingTookIt)
{
    open(notesFullName);
    click(window, QStringLiteral("Header"));
    answerDialog(1);
    // Button 1 declined the question, so the launcher must not have been reached.
    EXPECT_TRUE(launcher.launched.isEmpty());

    launcher.answer = false;
    click(window, QStringLiteral("Header"));
    // The first answer confirms the launch, and the next one reads the message that follows the
    // launcher's refusal.
    answerDialog(0);
    EXPECT_EQ(answerDialog(0), localized("CannotLaunchApp"));
    // The recorder notes a launch even when it answers false. A single entry therefore also shows
    // that the declined click added nothing.
    EXPECT_EQ(launcher.launched, QStringList{"Orvane Notes"});
}

TEST_F(ToolsTest, TheArchiveNameIsCleanAndCancellingThePickerWritesNothing)
{
    Appx appx;
    appx.displayName = QStringLiteral("Notes: Pro?");
    // Installed before the page opens, so that the page loads the new display name.
    installNotes(phone, true, appx);
    open(notesFullName);
    clickCommand(QStringLiteral("bArchiveTheInstallationFolder"));
    ASSERT_TRUE(waitFor([&] { return savePickers.calls == 1; }));
    EXPECT_EQ(viewModel()->displayName(), appx.displayName);
    // The colon and the question mark are dropped and the version is appended: "Notes: Pro?"
    // becomes "Notes Pro_1.0.0.0.zip".
    EXPECT_EQ(savePickers.suggestedFileName, QStringLiteral("Notes Pro_1.0.0.0.zip"));
    EXPECT_FALSE(kit::ModalHost::instance()->IsModal());
    EXPECT_EQ(namesIn(home.path()), std::set<std::string>{"Backups"});
}

TEST_F(ToolsTest, ArchivingIntoAnExistingArchiveKeepsItsEntries)
{
    const std::filesystem::path chosen = home.path() / "Archives/notes.zip";
    writeZip(chosen, {{QStringLiteral("keep.txt"), "kept"}});
    struct stat before{};
    ASSERT_EQ(stat(chosen.c_str(), &before), 0);
    savePickers.answer = QString::fromStdString(chosen.string());
    open(notesFullName);
    clickCommand(QStringLiteral("bArchiveTheInstallationFolder"));
    // The idle check has no flag of its own for archiving, so the success toast is what marks the
    // end of the work.
    ASSERT_TRUE(waitFor([] { return lastToast() == QStringLiteral("Installation folder archived successfully :)"); }));
    waitUntilIdle();

    // The comparison is sensitive to order: the entry that was there comes first, followed by the
    // two files of the installation folder.
    EXPECT_EQ(zipEntries(chosen),
              (QStringList{"keep.txt", "AppxManifest.xml", "Assets/Square44x44Logo.targetsize-48.png"}));
    // The archive the user had was never written in place: a new file took its name.
    struct stat after{};
    ASSERT_EQ(stat(chosen.c_str(), &after), 0);
    // Rewriting in place would keep the inode number. A replacement that exists beside the old
    // file before taking its name must have another.
    EXPECT_NE(after.st_ino, before.st_ino);
    // Also shows that no temporary file stays beside the archive.
    EXPECT_EQ(namesIn(chosen.parent_path()), std::set<std::string>{"notes.zip"});
}

// Through the application's own save page, with a name the user typed in place of the proposed one.
TEST_F(ToolsTest, ArchivingUnderATypedNameWritesThatFile)
{
    home.mkdir("Archives");
    const QByteArray savedHome = qgetenv("HOME");
    // Set before the save page opens, because its starting folder is taken from the home
    // directory. The old value is put back once the archive is written.
    qputenv("HOME", QFile::encodeName(home.qpath()));
    // Replaces the recording picker that SetUp installed, so this test goes through the real save
    // page.
    platform::Pickers::setCurrent(Karvello::Ui::PagePickers::instance());
    open(notesFullName);
    clickCommand(QStringLiteral("bArchiveTheInstallationFolder"));
    // No documents folder in this home: the page opens at home.
    ASSERT_TRUE(pickerShows(home.path()));
    EXPECT_EQ(shownPicker()->fileName(), QStringLiteral("Orvane Notes_1.0.0.0.zip"));
    clickPickerRow(window, QStringLiteral("Archives"));
    ASSERT_TRUE(pickerShows(home.path() / "Archives"));
    // Typed without an extension; the file expected below is "typed.zip".
    typeFileName(window, QStringLiteral("typed"));
    click(window, QStringLiteral("PickerAccept"));
    ASSERT_TRUE(waitFor([] { return lastToast() == QStringLiteral("Installation folder archived successfully :)"); }));
    waitUntilIdle();
    qputenv("HOME", savedHome);

    EXPECT_EQ(zipEntries(home.path() / "Archives/typed.zip"),
              (QStringList{"AppxManifest.xml", "Assets/Square44x44Logo.targetsize-48.png"}));
    EXPECT_EQ(namesIn(home.path() / "Archives"), std::set<std::string>{"typed.zip"});
}

TEST_F(ToolsTest, AFailedArchiveLeavesTheChosenFileAsItWas)
{
    const std::filesystem::path chosen = home.path() / "Archives/notes.zip";
    // The content is deliberately no zip, so adding entries to it has to fail.
    home.write("Archives/notes.zip", "not an archive, but the user's file");
    savePickers.answer = QString::fromStdString(chosen.string());
    open(notesFullName);
    clickCommand(QStringLiteral("bArchiveTheInstallationFolder"));
    // The error-report dialog.
    const QString report = answerDialog(1);
    waitUntilIdle();
    // Both the bytes and the folder listing are checked: the failure may neither alter the file
    // nor leave a partial one next to it.
    EXPECT_EQ(home.read("Archives/notes.zip"), QByteArray("not an archive, but the user's file"));
    EXPECT_EQ(namesIn(chosen.parent_path()), std::set<std::string>{"notes.zip"});
}

TEST_F(ToolsTest, CopyButtonsPutThePathsOnTheClipboard)
{
    open(notesFullName);
    // A known value first, so that text left on the clipboard by something else cannot make the
    // first check pass.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    click(window, QStringLiteral("bCopyFamilyName"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), notesFamily);
    // The location buttons belong to the details, which have to be opened before they can be
    // clicked.
    click(window, QStringLiteral("bShowDetails"));
    click(window, QStringLiteral("bCopyInstalledLocation"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), notesLocation);
    click(window, QStringLiteral("bCopyDataLocation"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), notesData);
}

TEST_F(ToolsTest, FoldersOpenThroughTheLauncher)
{
    open(notesFullName);
    click(window, QStringLiteral("bShowDetails"));
    click(window, QStringLiteral("bGotoDataLocation"));
    // The recorder's list accumulates over the test, so the waits count 1 and then 2 while the
    // checks look at the last entry.
    ASSERT_TRUE(waitFor([&] { return launcher.launched.size() == 1; }));
    EXPECT_EQ(launcher.launched.last(), notesData);
    // The application's folder in the backup folder is made when it has none yet.
    ASSERT_FALSE(std::filesystem::exists(notesBackups()));
    click(window, QStringLiteral("bGotoBackupLocation"));
    ASSERT_TRUE(waitFor([&] { return launcher.launched.size() == 2; }));
    EXPECT_EQ(launcher.launched.last().toStdString(), notesBackups().string());
    EXPECT_TRUE(std::filesystem::is_directory(notesBackups()));
}

// The refusal is set before any click, and each of the three clicks must lead to a message naming
// the exact path. Folders and archives have different texts.
TEST_F(ToolsTest, FoldersAndArchivesThatNoProgramTakesAreToldOf)
{
    writeZip(notesBackups() / "daily.zip",
             {{QStringLiteral("AppData/LocalState/notes.txt"), "old"},
              {QStringLiteral("AppInfo.txt"),
               notesDescription(QStringLiteral("daily"), QStringLiteral("2019-05-05T10:00:00Z"))}});
    launcher.answer = false;
    open(notesFullName);
    // Builds the expected message from the localized text with the path filled in, so the check
    // holds in whatever language the test runs.
    const auto told = [](const char* key, const QString& path) {
        return OrvHelper::CultureHelper::GetLocalizedString(QLatin1String(key), {}, {path});
    };
    click(window, QStringLiteral("bShowDetails"));
    click(window, QStringLiteral("bGotoDataLocation"));
    EXPECT_EQ(answerDialog(0), told("NoProgramForFolder", notesData));
    click(window, QStringLiteral("bGotoBackupLocation"));
    EXPECT_EQ(answerDialog(0), told("NoProgramForFolder", QString::fromStdString(notesBackups().string())));
    clickInRow(QStringLiteral("daily"), QStringLiteral("bOpenBackup"));
    EXPECT_EQ(answerDialog(0),
              told("NoProgramForArchive", QString::fromStdString((notesBackups() / "daily.zip").string())));
    // Refused attempts are recorded too: two folders and one archive.
    EXPECT_EQ(launcher.launched.size(), 3);
}

TEST_F(ToolsTest, ARowOffersItsCommandsToMouseAndKeyboard)
{
    writeZip(notesBackups() / "daily.zip",
             {{QStringLiteral("AppData/LocalState/notes.txt"), "old"},
              {QStringLiteral("AppInfo.txt"),
               notesDescription(QStringLiteral("daily"), QStringLiteral("2019-05-05T10:00:00Z"))}});
    open(notesFullName);
    clickInRow(QStringLiteral("daily"), QStringLiteral("bOpenBackup"));
    ASSERT_TRUE(waitFor([&] { return !launcher.launched.isEmpty(); }));
    EXPECT_EQ(launcher.launched.last().toStdString(), (notesBackups() / "daily.zip").string());

    QQuickItem* row = waitForItem(window, QStringLiteral("backupRow0"));
    ASSERT_TRUE(row);
    // The keys go to whichever item has focus, so the row must hold it before Delete is pressed.
    row->forceActiveFocus(Qt::TabFocusReason);
    pressKey(window, Qt::Key_Delete);
    EXPECT_EQ(answerDialog(1), QStringLiteral("daily\n\r") + localized("AreYouSure"));
    // Relies on focus having returned to the row after the declined deletion; Return then asks
    // about restoring.
    pressKey(window, Qt::Key_Return);
    // Read without waiting, so the dialog has to be up by the time the key press has been handled.
    EXPECT_EQ(findItem(window, QStringLiteral("dialogTitle"))->property("text").toString(),
              localized("RestoreAppDataTitle"));
    answerDialog(1);
    waitUntilIdle();
    EXPECT_EQ(rows(), QStringList{"daily"});
    // Both questions were declined, so the archive still holds its two entries, the notes file and
    // AppInfo.txt.
    EXPECT_EQ(zipEntries(notesBackups() / "daily.zip").size(), 2);
}

// Cancelling while the chosen archive is copied leaves the file as it was and no temporary: a copy cut
// short must never take its place.
TEST(InstallationArchive, ACancelledCopyLeavesTheChosenFile)
{
    TempDir home;
    home.write("notes.zip", QByteArray(300000, 'z'));
    std::stop_source stop;
    // Requested before the call, so the outcome does not depend on how fast the copy runs.
    stop.request_stop();
    // The file's bytes are no zip either, so the expected type also tells a cancellation from a
    // complaint about the format.
    EXPECT_THROW(Karvello::Ui::prepareInstallationArchive(home.qpath("notes.zip"), stop.get_token()),
                 platform::OperationCanceledError);
    EXPECT_EQ(home.read("notes.zip"), QByteArray(300000, 'z'));
    EXPECT_EQ(namesIn(home.path()), std::set<std::string>{"notes.zip"});
}

} // namespace
} // namespace testing_support::ui
