/*
 * Turns a message into arguments for xdg-email and passes them to handOver, whose answer is
 * returned. An installed composer takes precedence over the built-in one.
 */
#include "Email.h"

#include "HandOver.h"

namespace platform {

namespace {
class DesktopEmailComposer : public EmailComposer {
public:
    bool compose(const EmailMessage& message) override
    {
        QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--subject"), message.subject};
        // xdg-email refuses an empty body outright.
        if (!message.body.isEmpty())
            arguments << QStringLiteral("--body") << message.body;
        if (!message.attachment.isEmpty())
            arguments << QStringLiteral("--attach") << message.attachment;
        // The recipient is the one argument without an option name and goes last.
        arguments << message.to;
        return handOver(QStringLiteral("xdg-email"), arguments);
    }
};

// Not owned; null selects the desktop composer.
EmailComposer* installed = nullptr;
} // namespace

EmailComposer& EmailComposer::current()
{
    static DesktopEmailComposer desktop;
    return installed ? *installed : desktop;
}

void EmailComposer::setCurrent(EmailComposer* composer)
{
    installed = composer;
}

} // namespace platform
