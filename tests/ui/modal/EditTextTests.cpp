/*
 * Opens the text dialog through EditText::Show and checks how it filters typed and pasted text,
 * when OK is available, and which of its two callbacks a closing runs. The fixture's show() passes
 * callbacks that count into a shared Outcome and returns once the box is on screen. Tests then
 * send input and compare the box, the caret and the counts. The counts are not reset between
 * dialogs of one test, so later steps expect running totals.
 */
#include "ModalFixture.h"

#include "library/helpers/StringHelper.h"
#include "ui/Views/Busy.h"
#include "ui/Views/EditText.h"
#include "ui/kit/ModalHost.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <functional>
#include <memory>

using namespace testing_support::ui;
using Karvello::Ui::Busy;
using Karvello::Ui::EditText;

namespace {

// What reached the caller. Shared with the dialog's functions, which may run after a test's scope.
struct Outcome {
    // Counters instead of flags, so that a callback running twice for one dialog can be noticed.
    int oks = 0;
    int cancels = 0;
    QString text;
};

class EditTextDialog : public ModalTest {
protected:
    // GoogleTest builds a new fixture object for each test, so the counts start at zero there.
    std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();

    void show(const QString& text, bool allowEmpty = false, EditText::TextChangingAction changing = {})
    {
        // The callbacks capture this copy of the pointer and not the fixture, so the Outcome lives
        // as long as the last callback that refers to it.
        auto seen = outcome;
        EditText::Show([seen](const QString& confirmed) { ++seen->oks, seen->text = confirmed; },
                       OrvHelper::StringHelper::InvalidFileNameChars(), text, QStringLiteral("Backup name"),
                       QStringLiteral("Some characters are not allowed"), std::nullopt, QStringLiteral("OK"),
                       QStringLiteral("Cancel"), std::move(changing), allowEmpty, [seen] { ++seen->cancels; },
                       platform::InputScope::Url);
        ASSERT_NE(waitForItem(window(), QStringLiteral("tbEdit")), nullptr);
        settle();
    }
    static QString boxText() { return property("tbEdit", "text").toString(); }
    static int caret() { return property("tbEdit", "cursorPosition").toInt(); }
};

TEST_F(EditTextDialog, RemovesInvalidCharactersWhereTheyAreTyped)
{
    show(QStringLiteral("proposed"));
    // The proposed text is selected: typing replaces it.
    typeText(window(), QStringLiteral("nots"));
    // Moves the caret from 4 to 3. The "?" goes in there and is removed, and the caret must return
    // to 3 and not jump to the end; only then does the "e" land between "t" and "s" to make
    // "notes".
    pressKey(window(), Qt::Key_Left);
    typeText(window(), QStringLiteral("?"));
    EXPECT_EQ(boxText(), QStringLiteral("nots"));
    EXPECT_EQ(caret(), 3);
    typeText(window(), QStringLiteral("e"));
    EXPECT_EQ(boxText(), QStringLiteral("notes"));

    pressKey(window(), Qt::Key_End);
    // Pasting is filtered like typing: " a/b:c" loses "/" and ":", keeps its leading space and
    // adds four characters to "notes", so the caret ends at 5 + 4 = 9.
    QGuiApplication::clipboard()->setText(QStringLiteral(" a/b:c"));
    pressKey(window(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(boxText(), QStringLiteral("notes abc"));
    EXPECT_EQ(caret(), 9);

    click(window(), QStringLiteral("bOK"));
    ASSERT_TRUE(waitFor([this] { return outcome->oks == 1; }));
    EXPECT_EQ(outcome->text, QStringLiteral("notes abc"));
    EXPECT_FALSE(isModal());
    // Closing after OK must not count as a cancel as well; settling lets a late callback arrive
    // before the count is read.
    settle();
    EXPECT_EQ(outcome->cancels, 0);
}

TEST_F(EditTextDialog, OkNeedsATextUnlessEmptyIsAllowed)
{
    // The Enter that opened the dialog goes up in its box: that is no answer.
    show(QStringLiteral("proposed"));
    // Only the release is sent, without a press, as when the key went down before the dialog had
    // the focus.
    QTest::keyRelease(window(), Qt::Key_Return);
    settle();
    EXPECT_TRUE(isModal());
    EXPECT_EQ(outcome->oks, 0);

    // Shown while the dialog above is still open; the empty text takes the place of "proposed".
    show(QString());
    // An empty proposal leaves OK disabled from the start.
    EXPECT_EQ(item("bOK"), nullptr);
    pressKey(window(), Qt::Key_Return);
    typeText(window(), QStringLiteral("x"));
    ASSERT_NE(item("bOK"), nullptr);
    pressKey(window(), Qt::Key_Backspace);
    EXPECT_EQ(item("bOK"), nullptr);
    pressKey(window(), Qt::Key_Return);
    settle();
    EXPECT_TRUE(isModal());
    EXPECT_EQ(outcome->oks, 0);

    // Typing only a character that is removed leaves the box empty, and OK disabled.
    typeText(window(), QStringLiteral("*"));
    EXPECT_EQ(boxText(), QString());
    EXPECT_EQ(item("bOK"), nullptr);

    // The caller's check decides past the emptiness test.
    show(QStringLiteral("ok"), false, [](EditText::OnTextChangingResult& r) { r.AllowOK = r.Text() != "bad"; });
    // "bad" is not empty, yet the check refuses it. Two more letters make "badge", the check runs
    // again on the new text, and Enter confirms.
    typeText(window(), QStringLiteral("bad"));
    EXPECT_EQ(item("bOK"), nullptr);
    typeText(window(), QStringLiteral("ge"));
    pressKey(window(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([this] { return outcome->oks == 1; }));
    EXPECT_EQ(outcome->text, QStringLiteral("badge"));

    show(QString(), true);
    click(window(), QStringLiteral("bOK"));
    ASSERT_TRUE(waitFor([this] { return outcome->oks == 2; }));
    EXPECT_EQ(outcome->text, QString());
}

TEST_F(EditTextDialog, EveryWayOfDismissingCancels)
{
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"Escape", [] { pressKey(window(), Qt::Key_Escape); }},
        {"Alt+Left", [] { pressKey(window(), Qt::Key_Left, Qt::AltModifier); }},
        {"the mouse's back button", [] { clickAt(QPointF(8, 100), Qt::BackButton); }},
        {"a tap outside the box", [] { clickAt(QPointF(8, 100)); }},
        {"the cancel button", [] { click(window(), QStringLiteral("bCancel")); }},
    };
    int expected = 0;
    for (const auto& [name, dismiss] : ways) {
        SCOPED_TRACE(name);
        show(QStringLiteral("name"));
        dismiss();
        // The count runs on over the passes, so it is compared with expected + 1: 1 after Escape,
        // 5 after the cancel button.
        ASSERT_TRUE(waitFor([this, &expected] { return outcome->cancels == expected + 1; }));
        ++expected;
        EXPECT_FALSE(isModal());
    }
    EXPECT_EQ(outcome->oks, 0);
}

TEST_F(EditTextDialog, ATapInsideTheBoxDoesNotCancel)
{
    show(QStringLiteral("name"));
    for (const char* inside : {"tbTitle", "tbSubTitle", "TbsPanel"})
        click(window(), QString::fromLatin1(inside));
    QQuickItem* box = item("editTextBox");
    ASSERT_NE(box, nullptr);
    // Layout must be finished before the box's corner is mapped to the scene, or the click could
    // go to an outdated position.
    waitForPolish(window());
    // Four pixels inside the corner hits the box itself and not one of its controls, the nearest
    // contrast to the tap outside that cancels.
    clickAt(box->mapToScene(QPointF(4, 4)));
    settle();
    EXPECT_TRUE(isModal());
    EXPECT_EQ(outcome->cancels, 0);
}

TEST_F(EditTextDialog, AKeptDialogForgetsAnEarlierOk)
{
    // Dismissals that do not pass through the cancel command.
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"replaced by the busy overlay",
         [] { Busy::SetBusy(true, QStringLiteral("Working"), {}, nullptr, std::nullopt, std::nullopt, true); }},
        {"the layer closed under it", [] { kit::ModalHost::instance()->setIsModal(false); }},
    };
    int expected = 0;
    for (const auto& [name, dismiss] : ways) {
        SCOPED_TRACE(name);
        show(QStringLiteral("first"));
        // Confirms the first dialog, so that the second show() starts after an OK. If that OK were
        // remembered, the dismissal below would pass as already answered and no cancel would be
        // counted.
        pressKey(window(), Qt::Key_Return);
        ASSERT_TRUE(waitFor([this, &expected] { return outcome->oks == expected + 1; }));

        // The same view again, now dismissed: the cancel function must run.
        show(QStringLiteral("second"));
        EXPECT_EQ(boxText(), QStringLiteral("second"));
        EXPECT_EQ(property("tbEdit", "selectedText").toString(), QStringLiteral("second"));
        dismiss();
        ASSERT_TRUE(waitFor([this, &expected] { return outcome->cancels == expected + 1; }));
        ++expected;
        // Takes down the overlay that the first way raised, so the next pass starts without it.
        Busy::SetBusy(false, {}, {}, nullptr, std::nullopt, std::nullopt, true);
        settle();
    }
}

} // namespace
