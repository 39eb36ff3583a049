#include "FakeDialogs.h"

#include "library/helpers/StringHelper.h"
#include "library/ui/UIDialogs.h"

#include "support/Wait.h"

#include <gtest/gtest.h>

using namespace OrvHelper;
using testing_support::wait;

namespace {

TEST(UIDialogs, YesNoIsTrueOnlyForTheYesButton)
{
    FakeDialogs dialogs;
    // The index the dialog reports: the yes button, the no button, or none at all.
    for (const auto& [chosen, expected] : {std::pair{0, true}, {1, false}, {-1, false}, {2, false}}) {
        dialogs.messageAnswer = chosen;
        EXPECT_EQ(wait(UI::ShowMessageYesNo(QStringLiteral("Delete?"), QStringLiteral("Backup"), QStringLiteral("Yes"),
                                            QStringLiteral("No"))),
                  expected)
            << chosen;
    }
    ASSERT_TRUE(dialogs.message);
    EXPECT_EQ(dialogs.message->content, QStringLiteral("Delete?"));
    EXPECT_EQ(dialogs.message->title, QStringLiteral("Backup"));
    EXPECT_EQ(dialogs.message->buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
    EXPECT_EQ(dialogs.message->defaultIndex, 0); // Enter answers yes
    EXPECT_EQ(dialogs.message->cancelIndex, 1);  // Escape and Back answer no
}

TEST(UIDialogs, MessageHasOneButtonForEnterAndEscape)
{
    FakeDialogs dialogs;
    wait(UI::ShowMessage(QStringLiteral("Done"), QStringLiteral("Title"), QStringLiteral("Close")));
    ASSERT_TRUE(dialogs.message);
    EXPECT_EQ(dialogs.message->buttons, QStringList{QStringLiteral("Close")});
    EXPECT_EQ(dialogs.message->defaultIndex, 0);
    EXPECT_EQ(dialogs.message->cancelIndex, 0);
}

TEST(UIDialogs, MessageDialogOfTheCallersCommands)
{
    FakeDialogs dialogs;
    dialogs.messageAnswer = 1;
    const auto build = [](UI::MessageDialog& dialog) {
        dialog.Commands = {{QStringLiteral("Keep"), 10}, {QStringLiteral("Replace"), QStringLiteral("r")}};
        dialog.CancelCommandIndex = 0;
    };
    const std::optional<UI::UICommand> chosen = wait(UI::ShowMessageDialog(QStringLiteral("Exists"), build));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, (UI::UICommand{QStringLiteral("Replace"), QStringLiteral("r")}));
    EXPECT_TRUE(dialogs.message->title.isEmpty());

    // An answer that is none of the caller's commands.
    dialogs.messageAnswer = -1;
    EXPECT_FALSE(wait(UI::ShowMessageDialog(QStringLiteral("Exists"), build)));

    // The builder's own error reaches the caller.
    EXPECT_THROW(
        wait(UI::ShowMessageDialog(QStringLiteral("x"), [](UI::MessageDialog&) { throw std::runtime_error("b"); })),
        std::runtime_error);
}

TEST(UIDialogs, CheckBoxQuestionReportsTheAnswerAndTheBoxState)
{
    FakeDialogs dialogs;
    const auto ask = [](std::function<void(platform::CheckBoxQuestion&)> modify = {}) {
        return wait(UI::ShowMessageYesNoWithCheckBox(QStringLiteral("Restore?"), QStringLiteral("Don't ask again"),
                                                     std::nullopt, QStringLiteral("T"), QStringLiteral("Yes"),
                                                     QStringLiteral("No"), std::move(modify)));
    };
    dialogs.checkBoxAnswer = {platform::ContentDialogResult::Primary, false};
    EXPECT_EQ(ask(), (UI::ShowMessageYesNoWithCheckBoxResult{true, false}));
    EXPECT_EQ(dialogs.checkBox->checkBoxText, QStringLiteral("Don't ask again"));
    EXPECT_FALSE(dialogs.checkBox->checked.has_value());
    EXPECT_EQ(dialogs.checkBox->primaryButton, QStringLiteral("Yes"));
    EXPECT_EQ(dialogs.checkBox->secondaryButton, QStringLiteral("No"));

    // Dismissed with the box ticked: no, and ticked.
    dialogs.checkBoxAnswer = {platform::ContentDialogResult::None, true};
    EXPECT_EQ(ask(), (UI::ShowMessageYesNoWithCheckBoxResult{false, true}));
    dialogs.checkBoxAnswer = {platform::ContentDialogResult::Secondary, std::nullopt};
    EXPECT_EQ(ask([](platform::CheckBoxQuestion& q) { q.title = QStringLiteral("Changed"); }),
              (UI::ShowMessageYesNoWithCheckBoxResult{false, std::nullopt}));
    EXPECT_EQ(dialogs.checkBox->title, QStringLiteral("Changed"));
}

TEST(UIDialogs, TextInputVariantsSetKeyboardAndCharactersBeforeTheCallersModifier)
{
    FakeDialogs dialogs;
    platform::InputScope seenByModifier = platform::InputScope::Default;
    const auto modifier = [&seenByModifier](platform::TextInputDialog& dialog) { seenByModifier = dialog.inputScope; };

    dialogs.textAnswer = {true, QStringLiteral("notes")};
    EXPECT_EQ(wait(UI::ShowDilaogWithTextBox_FileName(QStringLiteral("Name"), QStringLiteral("n"), QStringLiteral("T"),
                                                      QStringLiteral("OK"), QStringLiteral("Cancel"), modifier)),
              (UI::ShowDilaogWithTextBoxResult{true, QStringLiteral("notes")}));
    EXPECT_EQ(seenByModifier, platform::InputScope::Url);
    const QList<QChar>& invalid = StringHelper::InvalidFileNameChars();
    EXPECT_EQ(dialogs.textInput->invalidChars, QString(invalid.data(), invalid.size()));
    EXPECT_EQ(dialogs.textInput->text, QStringLiteral("n"));
    EXPECT_EQ(dialogs.textInput->okButton, QStringLiteral("OK"));
    EXPECT_EQ(dialogs.textInput->cancelButton, QStringLiteral("Cancel"));

    for (const auto& [allowDecimal, scope] :
         {std::pair{true, platform::InputScope::Number}, {false, platform::InputScope::NumericPin}}) {
        wait(UI::ShowDilaogWithTextBox_Number(QStringLiteral("Count"), allowDecimal, QStringLiteral("1"),
                                              QStringLiteral("T"), QStringLiteral("OK"), QStringLiteral("Cancel"),
                                              modifier));
        EXPECT_EQ(dialogs.textInput->inputScope, scope);
        EXPECT_EQ(seenByModifier, scope);
        EXPECT_TRUE(dialogs.textInput->invalidChars.isEmpty());
    }

    // Not confirmed: no text, whatever the dialog held.
    dialogs.textAnswer = {false, QStringLiteral("typed")};
    EXPECT_EQ(wait(UI::ShowDilaogWithTextBox(QStringLiteral("c"), QString(), QStringLiteral("T"), QStringLiteral("OK"),
                                             QStringLiteral("Cancel"))),
              UI::ShowDilaogWithTextBoxResult{});
    // Confirmed empty.
    dialogs.textAnswer = {true, QString()};
    EXPECT_EQ(wait(UI::ShowDilaogWithTextBox(QStringLiteral("c"), QString(), QStringLiteral("T"), QStringLiteral("OK"),
                                             QStringLiteral("Cancel"))),
              (UI::ShowDilaogWithTextBoxResult{true, QString()}));
}

TEST(UIDialogs, WithoutDialogsNothingIsShownAndTheDefaultAnswers)
{
    ASSERT_EQ(platform::Dialogs::current(), nullptr);
    EXPECT_NO_THROW(wait(UI::ShowMessage(QStringLiteral("c"), QStringLiteral("t"), QStringLiteral("Close"))));
    EXPECT_FALSE(
        wait(UI::ShowMessageYesNo(QStringLiteral("c"), QStringLiteral("t"), QStringLiteral("Y"), QStringLiteral("N"))));
    EXPECT_EQ(wait(UI::ShowMessageYesNoWithCheckBox(QStringLiteral("c"), QStringLiteral("b"), true, QStringLiteral("t"),
                                                    QStringLiteral("Y"), QStringLiteral("N"))),
              UI::ShowMessageYesNoWithCheckBoxResult{});
    EXPECT_EQ(wait(UI::ShowDilaogWithTextBox_FileName(QStringLiteral("c"), QStringLiteral("x"), QStringLiteral("t"),
                                                      QStringLiteral("OK"), QStringLiteral("Cancel"))),
              UI::ShowDilaogWithTextBoxResult{});
}

} // namespace
