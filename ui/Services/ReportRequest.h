#pragma once

#include "DialogRequest.h"

#include "platform/Dialogs.h"

namespace Karvello::Ui {

// A long text to read, with a primary button (which may be disabled) and a secondary one.
class ReportRequest : public Karvello::Ui::DialogRequest {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialogs are asked for through the dialog service.")
    Q_PROPERTY(bool primaryEnabled READ primaryEnabled CONSTANT)
public:
    explicit ReportRequest(const platform::ReportDialog& dialog);

    bool primaryEnabled() const { return m_primaryEnabled; }
    platform::ContentDialogResult result() const { return m_result; }

    void choose(int index) override;
    void dismiss() override;

private:
    bool m_primaryEnabled;
    platform::ContentDialogResult m_result = platform::ContentDialogResult::None;
};

} // namespace Karvello::Ui
