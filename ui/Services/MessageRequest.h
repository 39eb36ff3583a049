#pragma once

#include "DialogRequest.h"

#include "platform/Dialogs.h"

namespace Karvello::Ui {

// A message with its buttons: Enter chooses the default button, a dismissal the cancel button.
class MessageRequest : public Karvello::Ui::DialogRequest {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialogs are asked for through the dialog service.")
    Q_PROPERTY(int defaultIndex READ defaultIndex CONSTANT)
    Q_PROPERTY(int cancelIndex READ cancelIndex CONSTANT)
public:
    explicit MessageRequest(const platform::MessageDialog& dialog);

    // The default button, or -1 when the index names none.
    int defaultIndex() const;
    // The cancel button, or -1 when the index names none.
    int cancelIndex() const;
    // The icon of a button: a check for the default one, a cross for the cancel one.
    Q_INVOKABLE QString buttonIcon(int index) const;
    // The button chosen; -1 for none.
    int chosen() const { return m_chosen; }

    void choose(int index) override;
    void dismiss() override;
    // Enter.
    Q_INVOKABLE void accept();

private:
    int m_defaultIndex;
    int m_cancelIndex;
    int m_chosen = -1;
};

} // namespace Karvello::Ui
