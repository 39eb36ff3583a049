#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// A message with its buttons, in order.
struct MessageDialog {
    QString content;
    QString title;
    QStringList buttons;
    // Enter chooses the default button; Escape, Back or closing the dialog the cancel button.
    int defaultIndex = 0;
    int cancelIndex = 0;
};

// How a dialog with a primary and a secondary button was closed.
enum class ContentDialogResult { None = 0, Primary = 1, Secondary = 2 };

// A question with two buttons and a check box.
struct CheckBoxQuestion {
    QString content;
    QString checkBoxText;
    std::optional<bool> checked;
    QString title;
    QString primaryButton;
    QString secondaryButton;
};

struct CheckBoxAnswer {
    ContentDialogResult result = ContentDialogResult::None;
    std::optional<bool> checked;
};

// The keyboard a text box asks for.
enum class InputScope { Default, Url, Number, NumericPin };

// One line of text to enter.
struct TextInputDialog {
    QString content;
    QString text;
    QString title;
    QString okButton;
    QString cancelButton;
    // Characters removed as they are typed; OK is then enabled only while the text is not empty.
    QString invalidChars;
    InputScope inputScope = InputScope::Default;
};

struct TextInputAnswer {
    bool ok = false;
    std::optional<QString> text;
};

// A long text to read, in a dialog of the full size, with a primary and a secondary button.
struct ReportDialog {
    QString title;
    QString text;
    QString primaryButton;
    bool primaryEnabled = true;
    QString secondaryButton;
};

// The modal dialogs of the interface. Texts are shown as plain text. Each call completes when the
// dialog is dismissed. The interface layer installs its own; tests install theirs.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // The index of the button chosen.
    virtual QCoro::Task<int> showMessage(MessageDialog dialog) = 0;
    virtual QCoro::Task<CheckBoxAnswer> showCheckBoxQuestion(CheckBoxQuestion question) = 0;
    virtual QCoro::Task<TextInputAnswer> showTextInput(TextInputDialog dialog) = 0;
    virtual QCoro::Task<ContentDialogResult> showReport(ReportDialog dialog) = 0;

    // The dialogs in use, or null while none are installed.
    static Dialogs* current();
    // Installs dialogs that the caller keeps alive; nullptr removes them.
    static void setCurrent(Dialogs* dialogs);
};

} // namespace platform
