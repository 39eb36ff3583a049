#pragma once

#include "DialogRequest.h"

#include "platform/Dialogs.h"

namespace Karvello::Ui {

// A question with a primary and a secondary button and a check box; the box's state is reported
// however the dialog closes.
class CheckBoxRequest : public Karvello::Ui::DialogRequest {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialogs are asked for through the dialog service.")
    Q_PROPERTY(QString checkBoxText READ checkBoxText CONSTANT)
    // Qt::CheckState: the indeterminate state stands for none.
    Q_PROPERTY(int checkState READ checkState WRITE setCheckState NOTIFY checkStateChanged)
public:
    explicit CheckBoxRequest(const platform::CheckBoxQuestion& question);

    QString checkBoxText() const { return m_checkBoxText; }
    int checkState() const;
    void setCheckState(int state);
    platform::CheckBoxAnswer answer() const { return m_answer; }

    void choose(int index) override;
    void dismiss() override;

signals:
    void checkStateChanged();

private:
    QString m_checkBoxText;
    platform::CheckBoxAnswer m_answer;
};

} // namespace Karvello::Ui
