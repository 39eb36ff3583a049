/*
 * Builds each modal dialog as a plain value, carries it to the interface thread through
 * RunUITaskAsync and turns the raw answer of platform::Dialogs into the library's result types.
 * The public functions gather the arguments; the coroutines showBuilt, askWithCheckBox and
 * askForText run on the interface thread, look up the installed dialogs and wait for the answer.
 * ShowMessage and ShowMessageYesNo go through ShowMessageDialog, and the file-name and number
 * forms through ShowDilaogWithTextBox, so a change to either of those two reaches them too.
 */
#include "UIDialogs.h"

#include "UITask.h"

#include "library/helpers/StringHelper.h"

namespace OrvHelper::UI {

namespace {

// The identifiers of the message dialogs' commands.
constexpr int closeId = 0;
// Must differ from noId, because ShowMessageYesNo tells its buttons apart by this value. closeId
// and noId can share 0 as they never appear in the same dialog.
constexpr int yesId = 1;
constexpr int noId = 0;

// The platform's dialog takes only labels and gives back an index, so the caller's commands stay
// here and the index is mapped back: with the commands yes and no, 1 gives no.
QCoro::Task<std::optional<UICommand>> showBuilt(MessageDialog dialog)
{
    platform::Dialogs* dialogs = platform::Dialogs::current();
    if (!dialogs)
        co_return std::nullopt;
    platform::MessageDialog shown{
        dialog.Content, dialog.Title, {}, dialog.DefaultCommandIndex, dialog.CancelCommandIndex};
    for (const UICommand& command : dialog.Commands)
        shown.buttons << command.Label;
    const int chosen = co_await dialogs->showMessage(std::move(shown));
    // An index outside the list chooses nothing: -1, for example, or 0 for a dialog without
    // commands. at() needs this check before it.
    if (chosen < 0 || chosen >= dialog.Commands.size())
        co_return std::nullopt;
    co_return dialog.Commands.at(chosen);
}

// The arguments are taken by value, so that the coroutine owns them while it waits. The modifier
// runs even with no dialogs installed; the check box then comes back as none, whatever state was
// asked for.
QCoro::Task<ShowMessageYesNoWithCheckBoxResult>
askWithCheckBox(platform::CheckBoxQuestion question, std::function<void(platform::CheckBoxQuestion&)> modiDialog)
{
    ShowMessageYesNoWithCheckBoxResult result;
    if (modiDialog)
        modiDialog(question);
    platform::Dialogs* dialogs = platform::Dialogs::current();
    if (!dialogs)
        co_return result;
    const platform::CheckBoxAnswer answer = co_await dialogs->showCheckBoxQuestion(std::move(question));
    // Back, Escape or closing by code answer no, like the no button.
    result.IsYes = answer.result == platform::ContentDialogResult::Primary;
    result.CheckBox_IsChecked = answer.checked;
    co_return result;
}

QCoro::Task<ShowDilaogWithTextBoxResult> askForText(platform::TextInputDialog dialog,
                                                    std::function<void(platform::TextInputDialog&)> modDialog)
{
    ShowDilaogWithTextBoxResult result;
    if (modDialog)
        modDialog(dialog);
    platform::Dialogs* dialogs = platform::Dialogs::current();
    if (!dialogs)
        co_return result;
    const platform::TextInputAnswer answer = co_await dialogs->showTextInput(std::move(dialog));
    result.IsOK = answer.ok;
    // An ok answer without a text becomes an empty string, so Text holds a value exactly when IsOK
    // is true.
    if (answer.ok)
        result.Text = answer.text.value_or(QString());
    co_return result;
}

// The caller's modifier, after the dialog's keyboard is set.
std::function<void(platform::TextInputDialog&)>
withInputScope(platform::InputScope scope, std::function<void(platform::TextInputDialog&)> modDialog)
{
    return [scope, modDialog = std::move(modDialog)](platform::TextInputDialog& dialog) {
        dialog.inputScope = scope;
        // A modifier that sets inputScope itself wins, as it runs last. This wrapper is never
        // empty, so askForText calls it even when the caller gave no modifier.
        if (modDialog)
            modDialog(dialog);
    };
}

} // namespace

QCoro::Task<void> ShowMessage(QString content, QString title, QString close)
{
    co_await ShowMessageDialog(
        std::move(content),
        [close](MessageDialog& dialog) {
            dialog.Commands = {{close, closeId}};
            // Both indices point at the single button, so every way of closing means the same and
            // the returned command can be dropped.
            dialog.DefaultCommandIndex = 0;
            dialog.CancelCommandIndex = 0;
        },
        std::move(title));
}

QCoro::Task<bool> ShowMessageYesNo(QString content, QString title, QString yes, QString no)
{
    const std::optional<UICommand> chosen = co_await ShowMessageDialog(
        std::move(content),
        [yes, no](MessageDialog& dialog) {
            dialog.Commands = {{yes, yesId}, {no, noId}};
            // These are positions in Commands, not identifiers: no has the identifier 0 but stands
            // at position 1.
            dialog.DefaultCommandIndex = 0;
            dialog.CancelCommandIndex = 1;
        },
        std::move(title));
    // No command at all counts as no. The type is tested first because toInt would also convert
    // other types, such as the string "1".
    co_return chosen && chosen->Id.typeId() == QMetaType::Int && chosen->Id.toInt() == yesId;
}

QCoro::Task<ShowMessageYesNoWithCheckBoxResult>
ShowMessageYesNoWithCheckBox(QString content, QString CheckBoxText, std::optional<bool> CheckBox_IsChecked,
                             QString title, QString yes, QString no,
                             std::function<void(platform::CheckBoxQuestion&)> modiDialog)
{
    platform::CheckBoxQuestion question{std::move(content), std::move(CheckBoxText), CheckBox_IsChecked,
                                        std::move(title),   std::move(yes),          std::move(no)};
    // The lambda only starts the task; the coroutine gets its own copies and does not depend on
    // the lambda while the dialog is open.
    co_return co_await RunUITaskAsync([question, modiDialog] { return askWithCheckBox(question, modiDialog); });
}

QCoro::Task<std::optional<UICommand>> ShowMessageDialog(QString content,
                                                        std::function<void(MessageDialog&)> buildDialog, QString title)
{
    co_return co_await RunUITaskAsync([content, buildDialog, title] {
        MessageDialog dialog{content, title, {}, 0, 0};
        // buildDialog must hold a function: calling an empty one throws std::bad_function_call,
        // which reaches the caller.
        buildDialog(dialog);
        return showBuilt(std::move(dialog));
    });
}

QCoro::Task<ShowDilaogWithTextBoxResult>
ShowDilaogWithTextBox(QString content, QString textBox_Text, QString title, QString ok, QString cancel,
                      std::function<void(platform::TextInputDialog&)> modDialog, QList<QChar> invalidChars)
{
    // The list of characters becomes one string, '/' and ':' giving "/:"; an empty list gives an
    // empty string, which means no filter.
    platform::TextInputDialog dialog{std::move(content),
                                     std::move(textBox_Text),
                                     std::move(title),
                                     std::move(ok),
                                     std::move(cancel),
                                     QString(invalidChars.data(), invalidChars.size()),
                                     platform::InputScope::Default};
    co_return co_await RunUITaskAsync([dialog, modDialog] { return askForText(dialog, modDialog); });
}

QCoro::Task<ShowDilaogWithTextBoxResult>
ShowDilaogWithTextBox_FileName(QString content, QString textBox_Text, QString title, QString ok, QString cancel,
                               std::function<void(platform::TextInputDialog&)> modDialog)
{
    co_return co_await ShowDilaogWithTextBox(
        std::move(content), std::move(textBox_Text), std::move(title), std::move(ok), std::move(cancel),
        withInputScope(platform::InputScope::Url, std::move(modDialog)), StringHelper::InvalidFileNameChars());
}

QCoro::Task<ShowDilaogWithTextBoxResult>
ShowDilaogWithTextBox_Number(QString content, bool allowDecimal, QString textBox_Text, QString title, QString ok,
                             QString cancel, std::function<void(platform::TextInputDialog&)> modDialog)
{
    // This chooses only the keyboard. No invalidChars are passed, so checking that the text is a
    // number is left to the caller.
    const auto scope = allowDecimal ? platform::InputScope::Number : platform::InputScope::NumericPin;
    co_return co_await ShowDilaogWithTextBox(std::move(content), std::move(textBox_Text), std::move(title),
                                             std::move(ok), std::move(cancel),
                                             withInputScope(scope, std::move(modDialog)));
}

} // namespace OrvHelper::UI
