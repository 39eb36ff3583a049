/*
 * Keeps the default and cancel indices as they were given and checks them against the button list
 * on each read. Enter, dismissal and the icons all go through these checked values.
 */
#include "MessageRequest.h"

namespace Karvello::Ui {

MessageRequest::MessageRequest(const platform::MessageDialog& dialog)
    : DialogRequest(Message, dialog.title, dialog.content, dialog.buttons),
      m_defaultIndex(dialog.defaultIndex),
      m_cancelIndex(dialog.cancelIndex)
{}

int MessageRequest::defaultIndex() const
{
    // With two buttons, 0 and 1 pass, while 2 or -3 gives -1.
    return m_defaultIndex >= 0 && m_defaultIndex < buttons().size() ? m_defaultIndex : -1;
}

int MessageRequest::cancelIndex() const
{
    return m_cancelIndex >= 0 && m_cancelIndex < buttons().size() ? m_cancelIndex : -1;
}

QString MessageRequest::buttonIcon(int index) const
{
    // Tested first, so a button that is both default and cancel gets the check.
    if (index == defaultIndex())
        return QStringLiteral("check");
    if (index == cancelIndex())
        return QStringLiteral("close");
    return QStringLiteral("arrow_forward");
}

void MessageRequest::choose(int index)
{
    if (answered() || index < 0 || index >= buttons().size())
        return;
    m_chosen = index;
    finish();
}

void MessageRequest::accept()
{
    if (defaultIndex() >= 0)
        choose(defaultIndex());
}

void MessageRequest::dismiss()
{
    if (answered())
        return;
    m_chosen = cancelIndex();
    finish();
}

} // namespace Karvello::Ui
