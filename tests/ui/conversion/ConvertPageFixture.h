#pragma once

#include "AppFixture.h"
#include "TestPhone.h"

#include "ui/ViewModels/ConvertZLVTViewModel.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <ostream>
#include <utility>

// Texts in failures as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace testing_support::ui {

// The application in a window on the sample phone, whose Zelvrant set lies beside its drives, with a
// backup folder of its own, the English texts and the window's own dialogs, answered by clicks. The
// folder picker answers the folder the test names.
class ConvertPageTest : public AppTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the conversion page from the menu.
    void openPage();
    // Picks the set folder with the page's button, or with the command bar's once a set is listed, and
    // waits until the page has read it.
    void pickSet(const std::filesystem::path& folder);
    bool idle();
    Karvello::Ui::ConvertZLVTViewModel* viewModel();

    // The rows of the list, by display name, top first; clicks the row of that name.
    QStringList rows();
    void clickRow(const QString& displayName);
    // Clicks a command of the page's command bar, through its "more" menu when it lies there.
    void clickCommand(const QString& objectName);
    // Waits for the window's dialog, clicks its button of that index and answers the dialog's text.
    QString answerDialog(int button = 0);
    // Waits for a toast and answers its text as shown, one line feed between lines; the toast goes.
    QString waitForToast();
    QString text(const QString& objectName);

    // A set of our own: "metadata.json" as given, and "data.zip" of those entries (a name ending in
    // "/" is a folder), written by Python's zipfile.
    static void writeSet(const std::filesystem::path& folder, const QByteArray& metadata,
                         const QList<std::pair<QString, QByteArray>>& entries);

    std::filesystem::path sampleSet() const { return phone.dir().path() / "Zelvrant/Full backup 2019-03-14"; }
    std::filesystem::path backups() const { return backupsDir.path(); }

    TestPhone phone;
    TempDir backupsDir;
    TempDir sets;
};

// Every file below the folder with its bytes, by relative path; folders as entries ending in "/".
QMap<QString, QByteArray> fileTree(const std::filesystem::path& folder);
// What a conversion made in the backup folder: its tree but for the favourites database that the
// application keeps there.
QStringList madeIn(const std::filesystem::path& backupFolder);

} // namespace testing_support::ui
