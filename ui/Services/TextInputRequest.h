#pragma once

#include "DialogRequest.h"

#include "platform/Dialogs.h"

#include <QVariantMap>

namespace Karvello::Ui {

// One line of text with OK (the primary button) and Cancel. With invalid characters, they are removed
// as they are typed, the caret kept where the user typed, and OK is enabled only while the text is
// not empty; OK starts enabled, so that the proposed text, even an empty one, can be confirmed.
class TextInputRequest : public Karvello::Ui::DialogRequest {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialogs are asked for through the dialog service.")
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(bool okEnabled READ okEnabled NOTIFY okEnabledChanged)
    Q_PROPERTY(int inputMethodHints READ inputMethodHints CONSTANT)
public:
    explicit TextInputRequest(const platform::TextInputDialog& dialog);

    // The proposed text.
    QString text() const { return m_text; }
    bool okEnabled() const { return m_okEnabled; }
    int inputMethodHints() const;
    platform::TextInputAnswer answer() const { return m_answer; }

    // The text box's text changed, the caret now at caret. Answers what the box must show instead,
    // {"text", "caret"}, or an empty map when it stays as it is.
    Q_INVOKABLE QVariantMap textChanging(const QString& text, int caret);
    // Enter in the text box: confirms a text that is not empty.
    Q_INVOKABLE void enter();
    // 0: OK, with the text the box holds, while OK is enabled; 1: Cancel.
    void choose(int index) override;
    void dismiss() override;

signals:
    void okEnabledChanged();

private:
    QString m_text;
    // What the text box holds.
    QString m_current;
    QString m_invalidChars;
    platform::InputScope m_inputScope;
    bool m_okEnabled = true;
    platform::TextInputAnswer m_answer;
};

} // namespace Karvello::Ui
