#include "Email.h"

#include <QProcess>
#include <QUrl>

namespace platform {

namespace {
class DesktopEmailComposer : public EmailComposer {
public:
    bool compose(const EmailMessage& message) override
    {
        QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--subject"), message.subject,
                              QStringLiteral("--body"), message.body};
        if (!message.attachment.isEmpty())
            arguments << QStringLiteral("--attach") << message.attachment;
        arguments << message.to;
        return QProcess::startDetached(QStringLiteral("xdg-email"), arguments);
    }
};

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
