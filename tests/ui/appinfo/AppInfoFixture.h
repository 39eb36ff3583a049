#pragma once

#include "../app/AppFixture.h"
#include "BackupFixture.h"
#include "PhoneApps.h"
#include "TestPhone.h"
#include "support/RecordingLauncher.h"

#include "ui/ViewModels/AppInfoPageModel.h"

#include <QStringList>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace testing_support::ui {

using Karvello::Ui::AppInfoPageModel;

// The save picker of a test: answers the path it is told, and keeps the name it was offered.
class SavePickers final : public platform::Pickers {
public:
    std::optional<QString> answer;
    QString suggestedFileName;
    int calls = 0;

    QCoro::Task<std::optional<QString>> pickSingleFolder(platform::FolderPickerSettings) override;
    QCoro::Task<std::optional<QString>> pickSaveFile(platform::FileSavePickerSettings settings) override;
};

// The whole application on a phone with the notes and weather applications and their data, a backup
// folder of its own, the real dialogs answered by clicks, and a launcher that only records.
class AppInfoTest : public AppTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The phone with the two applications and their data, an empty backup folder, the launcher.
    void preparePhone();
    // From here on the window's own dialogs are answered by clicks, and files are saved where
    // savePickers says.
    void answerWithTheWindow();

    // Opens the page for the application's cached record, as the list does, and waits until the page
    // has loaded all it shows.
    void open(const QString& fullName);
    void waitUntilIdle();
    AppInfoPageModel* viewModel() const;
    // The names of the listed backups, top first.
    QStringList rows() const;
    // Clicks the button of that objectName inside the row of that backup.
    void clickInRow(const QString& backupName, const QString& button);
    // Clicks a command of the page's command bar, through its "more" menu when it lies there.
    void clickCommand(const QString& objectName);
    // Waits for the dialog, then clicks its button of that index; answers the dialog's text.
    QString answerDialog(int button, bool tickBox = false);
    // Types the backup name into the open name dialog, in place of the proposed one, and confirms.
    void enterName(const QString& name);

    void setBackupToSingleFile(bool single);
    std::filesystem::path notesBackups() const { return backups() / notesFamily.toStdString(); }
    std::filesystem::path backups() const { return home.path() / "Backups"; }
    std::filesystem::path notesDataPath() const { return phone.dir().path() / onPhone(notesData); }

    TestPhone phone;
    RecordingLauncher launcher;
    SavePickers savePickers;
};

// The text of the newest toast; empty without one.
QString lastToast();

// Every file below the folder with its bytes, by relative path; folders as entries ending in "/".
std::map<std::string, QByteArray> tree(const std::filesystem::path& folder);

} // namespace testing_support::ui
