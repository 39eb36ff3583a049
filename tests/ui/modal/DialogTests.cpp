/*
 * Opens message, check box, text and report dialogs, answers them with simulated keys and clicks,
 * and compares the result that reaches the caller. The functions that ask return a task while the
 * dialog is still open, so a test keeps the task, waits for the dialog's items, answers, and then
 * hands the task to answered(). That order is needed because nothing else answers the dialog.
 * Dialogs are shown one at a time, so one left open would hold back the next.
 */
#include "ModalFixture.h"

#include "library/ui/ToastNotification.h"
#include "library/ui/UIDialogs.h"
#include "ui/Services/DialogService.h"

#include "support/Wait.h"

#include <QTest>

#include <functional>

using namespace testing_support::ui;
using namespace OrvHelper;
using testing_support::wait;

namespace {

using Dialogs = ModalTest;

// The task's result once the dialog is answered; a dialog left open fails the test instead of hanging it.
template <typename T> T answered(QCoro::Task<T> task)
{
    // Polls the task while events are handled, since the dialog needs the event loop to close and
    // complete it.
    EXPECT_TRUE(waitFor([&task] { return task.isReady(); })) << "the dialog was not answered";
    // EXPECT_TRUE only records the failure and goes on, and the ASSERT macros cannot be used in a
    // function that returns a value. The exception leaves before wait() could block on an
    // unfinished task.
    if (!task.isReady())
        throw std::runtime_error("the dialog was not answered");
    return wait(std::move(task));
}

int windowBackRequests()
{
    return ModalTest::window()->property("windowBackRequests").toInt();
}

TEST_F(Dialogs, YesNoIsAnsweredByKeysAndButtons)
{
    // Enter counts as Yes, while Escape and the two Back gestures give the same result as the No
    // button. The functions run later, inside the loop, when a dialog is there to receive the
    // input.
    const std::vector<std::tuple<const char*, std::function<void()>, bool>> answers = {
        {"Enter", [] { pressKey(window(), Qt::Key_Return); }, true},
        {"Escape", [] { pressKey(window(), Qt::Key_Escape); }, false},
        {"Alt+Left", [] { pressKey(window(), Qt::Key_Left, Qt::AltModifier); }, false},
        {"the mouse's back button", [] { clickAt(QPointF(4, 4), Qt::BackButton); }, false},
        {"the yes button", [] { click(window(), QStringLiteral("dialogButton0")); }, true},
        {"the no button", [] { click(window(), QStringLiteral("dialogButton1")); }, false},
    };
    for (const auto& [name, answer, expected] : answers) {
        SCOPED_TRACE(name);
        auto question = UI::ShowMessageYesNo(QStringLiteral("Delete the backup?"), QStringLiteral("Delete"),
                                             QStringLiteral("Yes"), QStringLiteral("No"));
        // The question is asked but its items may not exist yet; reading properties or sending a
        // key before this wait could miss the dialog.
        ASSERT_NE(waitForItem(window(), QStringLiteral("dialogContent")), nullptr);
        EXPECT_EQ(property("dialogTitle", "text").toString(), QStringLiteral("Delete"));
        EXPECT_EQ(property("dialogButton0", "text").toString(), QStringLiteral("Yes"));
        answer();
        EXPECT_EQ(answered(std::move(question)), expected);
        // The content must be gone here also for the next pass, whose waitForItem would otherwise
        // find the old dialog under the same name.
        EXPECT_EQ(item("dialogContent"), nullptr);
    }
    // The page under the dialog never saw Back.
    EXPECT_EQ(windowBackRequests(), 0);
}

TEST_F(Dialogs, DialogsAskedTogetherComeOneAfterTheOther)
{
    // Both are asked before any event is handled, so the second has to queue behind the first
    // instead of replacing it.
    auto first = UI::ShowMessage(QStringLiteral("First"), QString(), QStringLiteral("Close"));
    auto second =
        UI::ShowMessageYesNo(QStringLiteral("Second"), QString(), QStringLiteral("Yes"), QStringLiteral("No"));
    // Waits for the text and not just for the item, because both dialogs name their content
    // "dialogContent" and only the text tells which one is up.
    ASSERT_TRUE(waitFor([] { return property("dialogContent", "text").toString() == QStringLiteral("First"); }));
    EXPECT_EQ(item("dialogTitle"), nullptr);
    pressKey(window(), Qt::Key_Escape);
    answered(std::move(first));
    ASSERT_TRUE(waitFor([] { return property("dialogContent", "text").toString() == QStringLiteral("Second"); }));
    pressKey(window(), Qt::Key_Return);
    EXPECT_TRUE(answered(std::move(second)));
}

// The answer and the box are reported separately. A box that starts false, is clicked and is then
// left by Escape gives {false, true}: the question is declined, yet the tick is kept.
TEST_F(Dialogs, CheckBoxQuestionReportsTheBoxHoweverItCloses)
{
    struct Case {
        const char* name;
        std::optional<bool> initial;
        bool tick;
        const char* close; // a button, or nullptr for Escape
        UI::ShowMessageYesNoWithCheckBoxResult expected;
    };
    // The initial state has three values. An untouched nullopt comes back as nullopt and is not
    // turned into false; one click turns false into true and true into false.
    const std::vector<Case> cases = {
        {"ticked, then Escape", false, true, nullptr, {false, true}},
        {"untouched indeterminate, yes", std::nullopt, false, "dialogButton0", {true, std::nullopt}},
        {"ticked box cleared, no", true, true, "dialogButton1", {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto question = UI::ShowMessageYesNoWithCheckBox(
            QStringLiteral("Restore the data?"), QStringLiteral("Don't ask again"), c.initial,
            QStringLiteral("Restore"), QStringLiteral("Yes"), QStringLiteral("No"));
        ASSERT_NE(waitForItem(window(), QStringLiteral("dialogCheckBox")), nullptr);
        if (c.tick)
            click(window(), QStringLiteral("dialogCheckBox"));
        if (c.close)
            click(window(), QString::fromLatin1(c.close));
        else
            pressKey(window(), Qt::Key_Escape);
        EXPECT_EQ(answered(std::move(question)), c.expected);
    }
}

TEST_F(Dialogs, TextInputRemovesInvalidCharactersAndConfirms)
{
    auto name =
        UI::ShowDilaogWithTextBox_FileName(QStringLiteral("A name for the backup"), QStringLiteral("draft"),
                                           QStringLiteral("Backup"), QStringLiteral("OK"), QStringLiteral("Cancel"));
    ASSERT_NE(waitForItem(window(), QStringLiteral("dialogTextBox")), nullptr);
    // The proposed text starts out selected, so typing replaces it. "a?b" loses its "?" and leaves
    // "ab", with the caret behind the second character, at 2.
    EXPECT_EQ(property("dialogTextBox", "selectedText").toString(), QStringLiteral("draft"));
    typeText(window(), QStringLiteral("a?b"));
    EXPECT_EQ(property("dialogTextBox", "text").toString(), QStringLiteral("ab"));
    EXPECT_EQ(property("dialogTextBox", "cursorPosition").toInt(), 2);

    pressKey(window(), Qt::Key_A, Qt::ControlModifier);
    pressKey(window(), Qt::Key_Delete);
    EXPECT_EQ(item("dialogButton0"), nullptr); // OK disabled while empty
    // Enter must respect the disabled OK too. After settling, the box has to be there still, as
    // the rest of the test types into it.
    pressKey(window(), Qt::Key_Return);
    settle();
    ASSERT_NE(item("dialogTextBox"), nullptr);

    typeText(window(), QStringLiteral("c"));
    pressKey(window(), Qt::Key_Return);
    EXPECT_EQ(answered(std::move(name)), (UI::ShowDilaogWithTextBoxResult{true, QStringLiteral("c")}));
}

// An empty text blocks OK only after an edit, as the test before shows. Here the box is empty from
// the start and not touched, and OK confirms it with an empty string.
TEST_F(Dialogs, TextInputConfirmsAnUntouchedEmptyTextAndCancelsWithoutText)
{
    auto untouched = UI::ShowDilaogWithTextBox_FileName(QString(), QString(), QStringLiteral("Name"),
                                                        QStringLiteral("OK"), QStringLiteral("Cancel"));
    click(window(), QStringLiteral("dialogButton0"));
    EXPECT_EQ(answered(std::move(untouched)), (UI::ShowDilaogWithTextBoxResult{true, QString()}));

    auto cancelled = UI::ShowDilaogWithTextBox_Number(QString(), false, QStringLiteral("12"), QStringLiteral("Count"),
                                                      QStringLiteral("OK"), QStringLiteral("Cancel"));
    ASSERT_NE(waitForItem(window(), QStringLiteral("dialogTextBox")), nullptr);
    EXPECT_EQ(property("dialogTextBox", "inputMethodHints").toInt(), static_cast<int>(Qt::ImhDigitsOnly));
    click(window(), QStringLiteral("dialogButton1"));
    // The call passed in "12", but a cancelled dialog returns the default result and not the text
    // that stood in the box.
    EXPECT_EQ(answered(std::move(cancelled)), UI::ShowDilaogWithTextBoxResult{});
}

TEST_F(Dialogs, ReportShowsItsTextFullSizeWithItsButtons)
{
    // Sixty lines give the report plenty to scroll, and the comparison below shows that the text
    // arrives uncut.
    const QString text = QStringLiteral("platform::Error: gone\n").repeated(60);
    auto report = Karvello::Ui::DialogService::instance()->showReport(
        {QStringLiteral("Cannot_GetZipFile"), text, QStringLiteral("Send Email"), false, QStringLiteral("Close")});
    ASSERT_NE(waitForItem(window(), QStringLiteral("dialogReportText")), nullptr);
    EXPECT_EQ(property("dialogReportText", "text").toString(), text);
    EXPECT_TRUE(property("dialogReportText", "readOnly").toBool());
    EXPECT_EQ(item("dialogButton0"), nullptr); // the e-mail button is disabled
    // Full size: the text's scrolling area takes most of the window's height.
    EXPECT_GT(property("dialogReportScroll", "height").toDouble(), window()->height() * 0.6);
    pressKey(window(), Qt::Key_Escape);
    // Escape stands for no button at all, so the result is None, not that of the close button's
    // neighbour.
    EXPECT_EQ(answered(std::move(report)), platform::ContentDialogResult::None);
}

// A failure's toast and its report come together: the toast, over everything, leaves the report's
// title in sight.
TEST_F(Dialogs, AReportKeepsItsTitleClearOfAToast)
{
    OrvHelper::UI::ShowToastNotification(QStringLiteral("symbol_error.png"),
                                         QStringLiteral("The app data could not be backed up."),
                                         OrvHelper::UI::NotificationAudioNames::Default, QString());
    auto report = Karvello::Ui::DialogService::instance()->showReport(
        {QStringLiteral("The app data could not be backed up."), QStringLiteral("Why"), QStringLiteral("Send Email"),
         true, QStringLiteral("Close")});
    QQuickItem* title = waitForItem(window(), QStringLiteral("dialogTitle"));
    ASSERT_NE(title, nullptr);
    QQuickItem* toast = nullptr;
    // The assignment inside the condition keeps the pointer for the checks below. A toast that is
    // found but not laid out yet has no height, and comparing with its empty rectangle would say
    // nothing about overlap.
    ASSERT_TRUE(waitFor([&] { return (toast = item("toast")) != nullptr && toast->height() > 0; }));
    // Title and toast may have different parents, so both rectangles are mapped to scene
    // coordinates first. With a toast ending at 80, a title starting at 80 passes and one starting
    // at 79 does not.
    const auto below = [&] {
        const QRectF toastArea = toast->mapRectToScene(toast->boundingRect());
        return title->mapRectToScene(title->boundingRect()).top() >= toastArea.bottom();
    };
    // Asked repeatedly, because either item may still be moving when the toast first gets its
    // height. On failure the two edges are printed.
    EXPECT_TRUE(waitFor(below, 2000)) << title->mapRectToScene(title->boundingRect()).top() << " "
                                      << toast->mapRectToScene(toast->boundingRect()).bottom();
    pressKey(window(), Qt::Key_Escape);
    EXPECT_EQ(answered(std::move(report)), platform::ContentDialogResult::None);
}

} // namespace
