/*
 * Sets the answered flag before emitting finished(), so slots already see it.
 */
#include "DialogRequest.h"

namespace Karvello::Ui {

bool DialogRequest::finish()
{
    if (m_answered)
        return false;
    m_answered = true;
    emit finished();
    return true;
}

} // namespace Karvello::Ui
