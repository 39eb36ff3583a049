#pragma once

#include "support/TempDir.h"
#include "support/ui/UiTest.h"

#include "platform/Dialogs.h"
#include "platform/Pickers.h"
#include "ui/App/App.h"

#include <QQuickWindow>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace testing_support::ui {

// The folder picker of a test: answers what the test says, a folder, a cancellation or an error.
class FakePickers final : public platform::Pickers {
public:
    std::function<std::optional<QString>()> answer = [] { return std::nullopt; };
    int calls = 0;
    std::optional<platform::PickerLocationId> lastStartLocation;
    QString lastTitle;

    QCoro::Task<std::optional<QString>> pickSingleFolder(platform::FolderPickerSettings settings) override;
};

// Dialogs that are answered at once and remember the messages shown.
class RecordingDialogs final : public platform::Dialogs {
public:
    std::vector<platform::MessageDialog> messages;

    QCoro::Task<int> showMessage(platform::MessageDialog dialog) override;
    QCoro::Task<platform::CheckBoxAnswer> showCheckBoxQuestion(platform::CheckBoxQuestion) override;
    QCoro::Task<platform::TextInputAnswer> showTextInput(platform::TextInputDialog) override;
    QCoro::Task<platform::ContentDialogResult> showReport(platform::ReportDialog) override;
};

// The whole application in a window offscreen, started as a user starts it, with fresh settings.
class AppTest : public QmlTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the application, with the test's picker and dialogs in place of the desktop's.
    QQuickWindow* start(Karvello::Ui::StartKind kind = Karvello::Ui::StartKind::Launch);
    // Ends it, as closing the process would.
    void stop();
    // Waits until the page of that type is the current one and shown.
    bool showsPage(const QString& pageType);
    // Stores a backup folder as an earlier run would have.
    void storeBackupFolder(const QString& path);

    TempDir home;
    FakePickers pickers;
    RecordingDialogs dialogs;
    std::unique_ptr<Karvello::Ui::App> app;
    QQuickWindow* window = nullptr;
};

} // namespace testing_support::ui
