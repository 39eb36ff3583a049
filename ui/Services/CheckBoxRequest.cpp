/*
 * Each way of closing stores a result in m_answer before finish() emits finished(), and the check
 * state lives in that same answer, so it survives a dismissal too. Once answered, nothing here
 * changes the answer any more.
 */
#include "CheckBoxRequest.h"

namespace Karvello::Ui {

CheckBoxRequest::CheckBoxRequest(const platform::CheckBoxQuestion& question)
    : DialogRequest(CheckBox, question.title, question.content, {question.primaryButton, question.secondaryButton}),
      m_checkBoxText(question.checkBoxText)
{
    m_answer.checked = question.checked;
}

int CheckBoxRequest::checkState() const
{
    if (!m_answer.checked)
        return Qt::PartiallyChecked;
    return *m_answer.checked ? Qt::Checked : Qt::Unchecked;
}

void CheckBoxRequest::setCheckState(int state)
{
    if (answered() || state == checkState())
        return;
    // The partial state empties the optional. Of the other numbers only Qt::Checked gives true, so
    // 0 is stored as false.
    if (state == Qt::PartiallyChecked)
        m_answer.checked.reset();
    else
        m_answer.checked = state == Qt::Checked;
    emit checkStateChanged();
}

void CheckBoxRequest::choose(int index)
{
    if (answered() || (index != 0 && index != 1))
        return;
    m_answer.result = index == 0 ? platform::ContentDialogResult::Primary : platform::ContentDialogResult::Secondary;
    finish();
}

void CheckBoxRequest::dismiss()
{
    if (answered())
        return;
    m_answer.result = platform::ContentDialogResult::None;
    finish();
}

} // namespace Karvello::Ui
