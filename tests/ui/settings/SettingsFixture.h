#pragma once

#include "support/ReadOnlyFolder.h"

#include "AppFixture.h"
#include "TestPhone.h"
#include "support/RecordingLauncher.h"

#include "platform/Email.h"

#include <QQuickItem>
#include <QString>

#include <filesystem>
#include <vector>

namespace testing_support::ui {

// The mail program of a test: keeps each message and answers as told.
class RecordingComposer final : public platform::EmailComposer {
public:
    std::vector<platform::EmailMessage> composed;
    bool answer = true;

    bool compose(const platform::EmailMessage& message) override
    {
        composed.push_back(message);
        return answer;
    }
};

// The application on a phone of the test's own with a backup folder, started on the main page, with
// the window's own dialogs answered by clicks, and a launcher and a mail program that only record.
class SettingsPageTest : public AppTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the settings page from the main page's tile of that name, and waits until it shows.
    void openFrom(const QString& tile);
    // The page's section shown and at rest.
    bool showsSection(int index);
    // Scrolls the item's section so that the item is in view, then clicks it.
    void clickInSection(const QString& objectName);
    // Opens the choice and clicks its entry of that objectName.
    void choose(const QString& choice, const QString& entry);
    // Waits for the message dialog, clicks its only button and answers the dialog's text.
    QString answerMessage();
    // The text of the label of that objectName on the page.
    QString textOf(const QString& objectName);

    static QVariant stored(const QString& key);

    std::filesystem::path backups() const { return home.path() / "Backups"; }

    TestPhone phone;
    RecordingLauncher launcher;
    RecordingComposer composer;
};

} // namespace testing_support::ui
