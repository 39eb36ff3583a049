#pragma once

#include "UIResults.h"

#include "platform/Dialogs.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

// The library's modal dialogs. Each runs on the interface thread (RunUITaskAsync) and completes when
// the dialog is dismissed; its texts are already localized by the caller and shown as they are. An
// error raised while the dialog is built or shown, or by a modifier the caller passed, reaches the
// caller. With no dialogs installed (platform::Dialogs::current() null) nothing is shown and the
// default answer comes back.
namespace OrvHelper::UI {

// A command of a message dialog: its label and the identifier the caller gives it.
struct UICommand {
    QString Label;
    QVariant Id;

    bool operator==(const UICommand&) const = default;
};

// A message dialog that a caller builds: its commands in order, and which of them Enter and
// Escape (or Back, or closing the dialog) choose.
struct MessageDialog {
    QString Content;
    // Empty: the dialog has no title.
    QString Title;
    QList<UICommand> Commands;
    int DefaultCommandIndex = 0;
    int CancelCommandIndex = 0;
};

// A message with one button, labelled close.
QCoro::Task<void> ShowMessage(QString content, QString title, QString close);

// True only for the yes button; Enter answers yes, Escape and Back answer no.
QCoro::Task<bool> ShowMessageYesNo(QString content, QString title, QString yes, QString no);

// A Yes/No question with a check box under its text, in the state CheckBox_IsChecked (none: the
// indeterminate state). modiDialog, when given, may change the question before it is shown.
QCoro::Task<ShowMessageYesNoWithCheckBoxResult>
ShowMessageYesNoWithCheckBox(QString content, QString CheckBoxText, std::optional<bool> CheckBox_IsChecked,
                             QString title, QString yes, QString no,
                             std::function<void(platform::CheckBoxQuestion&)> modiDialog = {});

// A message dialog whose commands buildDialog adds (it may change anything else too); buildDialog is
// always called. The chosen command; none when the dialog closed without one of the caller's commands.
QCoro::Task<std::optional<UICommand>>
ShowMessageDialog(QString content, std::function<void(MessageDialog&)> buildDialog, QString title = {});

// One line of text to enter, textBox_Text proposed and selected. Enter in a non-empty text, or OK,
// confirms. invalidChars, when not empty, are removed as they are typed, and OK is then enabled only
// while the text is not empty. modDialog, when given, may change the dialog before it is shown.
QCoro::Task<ShowDilaogWithTextBoxResult>
ShowDilaogWithTextBox(QString content, QString textBox_Text, QString title, QString ok, QString cancel,
                      std::function<void(platform::TextInputDialog&)> modDialog = {}, QList<QChar> invalidChars = {});

// A file name: the characters no file name may hold cannot be typed.
QCoro::Task<ShowDilaogWithTextBoxResult>
ShowDilaogWithTextBox_FileName(QString content, QString textBox_Text, QString title, QString ok, QString cancel,
                               std::function<void(platform::TextInputDialog&)> modDialog = {});

// A number: asks for the keyboard of decimal numbers when allowDecimal, else of digits.
QCoro::Task<ShowDilaogWithTextBoxResult>
ShowDilaogWithTextBox_Number(QString content, bool allowDecimal, QString textBox_Text, QString title, QString ok,
                             QString cancel, std::function<void(platform::TextInputDialog&)> modDialog = {});

} // namespace OrvHelper::UI
