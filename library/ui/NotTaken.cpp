/*
 * Waits for the message to be dealt with only when taken is false, then returns taken unchanged,
 * so a caller can pass the answer straight on.
 */
#include "NotTaken.h"

#include "UIDialogs.h"

#include "library/culture/CultureHelper.h"

namespace OrvHelper::UI {

QCoro::Task<bool> TellWhenNotTaken(bool taken, QString message, QString title)
{
    if (!taken)
        co_await ShowMessage(std::move(message), std::move(title),
                             CultureHelper::getLocalizedString(QStringLiteral("Close"), QStringLiteral("Close")));
    co_return taken;
}

} // namespace OrvHelper::UI
