#pragma once

#include <QString>

#include <optional>

namespace OrvHelper::UI {

// The answer of the Yes/No question with a check box.
struct ShowMessageYesNoWithCheckBoxResult {
    // The yes button closed the dialog.
    bool IsYes = false;
    // The check box's state when the dialog closed; none for the indeterminate state.
    std::optional<bool> CheckBox_IsChecked;

    bool operator==(const ShowMessageYesNoWithCheckBoxResult&) const = default;
};

// The answer of a text-input dialog.
struct ShowDilaogWithTextBoxResult {
    bool IsOK = false;
    // The confirmed text; none when the dialog was not confirmed.
    std::optional<QString> Text;

    bool operator==(const ShowDilaogWithTextBoxResult&) const = default;
};

} // namespace OrvHelper::UI
