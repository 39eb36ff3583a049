// Converting a Zelvrant backup set from the list's command bar: the question, the folder picked, and
// the toast that tells the outcome.
#include "AppsListFixture.h"

#include "platform/Notifications.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace testing_support::ui {

namespace {
// Answers every question with its first button, yes.
class YesDialogs final : public platform::Dialogs {
public:
    QCoro::Task<int> showMessage(platform::MessageDialog dialog) override
    {
        titles << dialog.title;
        // The result is the index of the chosen button, and 0 is the first. The coroutine finishes
        // without waiting, so the question never holds up the command.
        co_return 0;
    }
    QCoro::Task<platform::CheckBoxAnswer> showCheckBoxQuestion(platform::CheckBoxQuestion) override { co_return {}; }
    QCoro::Task<platform::TextInputAnswer> showTextInput(platform::TextInputDialog) override { co_return {}; }
    QCoro::Task<platform::ContentDialogResult> showReport(platform::ReportDialog) override
    {
        co_return platform::ContentDialogResult::None;
    }
    QStringList titles;
};

// Keeps the raw XML of each toast instead of showing it, so that a test can search it for the icon
// name and the text.
class RecordingToasts final : public platform::ToastNotifier {
public:
    void show(const platform::ToastNotification& toast) override { shown << toast.xml; }
    QStringList shown;
};
} // namespace

// Builds backup sets on disk and runs the conversion on them, with the dialogs, the folder picker
// and the toasts answered by the fixture itself.
class AppsListConversionTest : public AppsListTest {
protected:
    // A set in the test's folder: metadata listing the applications, and an archive with a file of each
    // but the last `missing` ones.
    void writeSet(const QList<std::pair<QString, QString>>& apps, int missing = 0)
    {
        // Counts down the applications that still get a file. With three applications and missing
        // = 1 it starts at 2, so the first two are archived and the third stands only in the
        // metadata.
        int left = int(apps.size()) - missing;
        QJsonArray listed;
        // The archive path comes first, followed by pairs of entry name and content. Run with -c,
        // Python has "-c" in argv[0], so the path is argv[1] and the pairs start at index 2, read
        // two at a time.
        QStringList arguments{sets.qpath("data.zip")};
        for (const auto& [name, displayName] : apps) {
            const QString family = name + "_" + platform::publisherId("CN=Orvane Labs");
            listed.append(QJsonObject{{"PackageId", name + "_1.0.0.0_arm__" + platform::publisherId("CN=Orvane Labs")},
                                      {"DisplayName", displayName},
                                      {"FamilyName", family}});
            if (left-- > 0)
                arguments << family + "/LocalState/data.txt" << displayName;
        }
        sets.write("metadata.json",
                   QJsonDocument(
                       QJsonObject{{"Name", "Set"}, {"Apps", listed}, {"CreationDate", "2019-03-14T18:42:07.5612345Z"}})
                       .toJson());
        const QString script =
            QStringLiteral("import sys, zipfile\n"
                           "z = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)\n"
                           "for i in range(2, len(sys.argv), 2): z.writestr(sys.argv[i], sys.argv[i + 1])\n"
                           "z.close()\n");
        // Mode 'w' starts the archive afresh, so a second writeSet in the same folder leaves no
        // entries from the first.
        ASSERT_EQ(runProgram("python3", QStringList{"-c", script} + arguments), 0);
    }

    // Runs the command from the bar's menu, the set's folder picked; the toasts it showed.
    QStringList convert()
    {
        platform::Dialogs::setCurrent(&yes);
        platform::ToastNotifier::setCurrent(&toasts);
        pickers.answer = [this] { return std::optional<QString>(sets.qpath()); };
        clickCommand(window, "bConvertFromZelvrant");
        // The outcome of the wait is not checked here. If no toast comes in time the list returned
        // is empty, and the caller's check for one toast fails.
        waitFor([&] { return !toasts.shown.isEmpty(); });
        // The recorder is a member of the fixture, so it is taken out of the notifier before the
        // result is handed back.
        platform::ToastNotifier::setCurrent(nullptr);
        return toasts.shown;
    }

    TempDir sets;
    YesDialogs yes;
    RecordingToasts toasts;
};

TEST_F(AppsListConversionTest, TheToastTellsWhatWasConverted)
{
    install("Orvane.Notes", "Orvane Notes");
    install("Orvane.Chess", "Brindle Chess");
    openList();

    // Notes and Chess are installed and have files in the archive. Cards is listed in the metadata
    // but is neither installed nor archived, hence 2 of 3.
    writeSet({{"Orvane.Notes", "Orvane Notes"}, {"Orvane.Chess", "Brindle Chess"}, {"Orvane.Cards", "Cards"}}, 1);
    QStringList shown = convert();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("symbol_ok.png"));
    // Two of the three: the archive lacks the third.
    EXPECT_TRUE(shown[0].contains("The operation has finished.\n2 of 3 apps converted")) << shown[0].toStdString();
    EXPECT_EQ(pickers.lastStartLocation, platform::PickerLocationId::Desktop);
    EXPECT_EQ(pickers.lastTitle, "Choose the folder of the Zelvrant backup set");

    // The recorder keeps adding to its list. Without this, convert would see the old toast and
    // return at once, before the new one.
    toasts.shown.clear();
    // With a single application in the set, the toast names it instead of giving a count.
    writeSet({{"Orvane.Chess", "Brindle Chess"}});
    shown = convert();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("Brindle Chess\nThe app data has been converted.")) << shown[0].toStdString();

    toasts.shown.clear();
    // The archive stays, so only the metadata is lacking, and the error toast has to name that
    // file.
    std::filesystem::remove(sets.path() / "metadata.json");
    shown = convert();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("symbol_error.png"));
    EXPECT_TRUE(shown[0].contains("metadata.json")) << shown[0].toStdString();
}

} // namespace testing_support::ui
