/*
 * Follows the text box through textChanging(), which records each text and, if there are invalid
 * characters, strips them and updates OK. The confirmed answer is the recorded text, so the markup
 * has to report each change.
 */
#include "TextInputRequest.h"

#include "CaretRule.h"
#include "InputScopeHints.h"

#include "library/helpers/StringHelper.h"

namespace Karvello::Ui {

TextInputRequest::TextInputRequest(const platform::TextInputDialog& dialog)
    : DialogRequest(TextInput, dialog.title, dialog.content, {dialog.okButton, dialog.cancelButton}),
      m_text(dialog.text),
      m_current(dialog.text),
      m_invalidChars(dialog.invalidChars),
      m_inputScope(dialog.inputScope)
{}

int TextInputRequest::inputMethodHints() const
{
    return inputMethodHintsOf(m_inputScope);
}

QVariantMap TextInputRequest::textChanging(const QString& text, int caret)
{
    m_current = text;
    // Without invalid characters OK is left as it is, enabled even for an empty text.
    if (m_invalidChars.isEmpty())
        return {};
    QVariantMap replacement;
    QString shown = text;
    if (!text.isEmpty() &&
        std::any_of(m_invalidChars.cbegin(), m_invalidChars.cend(), [&text](QChar c) { return text.contains(c); })) {
        shown = OrvHelper::StringHelper::RemoveChars_Regex(text, m_invalidChars);
        // If "a/b" with the caret at 2 becomes "ab", the caret goes to 2 + 2 - 3 = 1, still right
        // after the "a".
        replacement = {{QStringLiteral("text"), shown},
                       {QStringLiteral("caret"), caretAfterChange(caret, text.size(), shown.size())}};
        m_current = shown;
    }
    if (m_okEnabled != !shown.isEmpty()) {
        m_okEnabled = !shown.isEmpty();
        emit okEnabledChanged();
    }
    return replacement;
}

void TextInputRequest::enter()
{
    // Stricter than the OK button, which may confirm an empty text while it is enabled.
    if (!m_current.isEmpty())
        choose(0);
}

void TextInputRequest::choose(int index)
{
    if (answered())
        return;
    if (index == 0 && m_okEnabled) {
        m_answer = {true, m_current};
        finish();
    } else if (index == 1) {
        m_answer = {};
        finish();
    }
}

void TextInputRequest::dismiss()
{
    if (answered())
        return;
    m_answer = {};
    finish();
}

} // namespace Karvello::Ui
