/*
 * Turns a button index or a dismissal into a result, stored before finish() so that the asker
 * reads the final value.
 */
#include "ReportRequest.h"

namespace Karvello::Ui {

ReportRequest::ReportRequest(const platform::ReportDialog& dialog)
    : DialogRequest(Report, dialog.title, dialog.text, {dialog.primaryButton, dialog.secondaryButton}),
      m_primaryEnabled(dialog.primaryEnabled)
{}

void ReportRequest::choose(int index)
{
    // A disabled primary button leaves the dialog open; index 1 still closes it.
    if (answered() || (index == 0 && !m_primaryEnabled) || (index != 0 && index != 1))
        return;
    m_result = index == 0 ? platform::ContentDialogResult::Primary : platform::ContentDialogResult::Secondary;
    finish();
}

void ReportRequest::dismiss()
{
    if (answered())
        return;
    m_result = platform::ContentDialogResult::None;
    finish();
}

} // namespace Karvello::Ui
