#include "AboutPartViewModel.h"

#include "ui/kit/Commands.h"

#include "engine/ErrorReport.h"
#include "library/culture/CultureHelper.h"
#include "library/helpers/AppLauncher.h"
#include "library/ui/UIDialogs.h"
#include "platform/Email.h"
#include "platform/packages/PackageManager.h"

#include <QGuiApplication>

namespace Karvello::Ui {

namespace {
using OrvHelper::CultureHelper::getLocalizedString;
using OrvHelper::CultureHelper::GetLocalizedString;

QCoro::Task<> tellNotTaken(QString message)
{
    co_await OrvHelper::UI::ShowMessage(message, QGuiApplication::applicationDisplayName(),
                                        getLocalizedString(QStringLiteral("Close")));
}
} // namespace

QString AboutPartViewModel::DisplayName() const
{
    return QGuiApplication::applicationDisplayName();
}

QString AboutPartViewModel::Publisher() const
{
    return platform::PackageManager::currentPackage().publisherDisplayName;
}

QString AboutPartViewModel::Version() const
{
    const platform::PackageVersion version = platform::PackageManager::currentPackage().id.version;
    return QStringLiteral("%1.%2.%3.%4").arg(version.major).arg(version.minor).arg(version.build).arg(version.revision);
}

QString AboutPartViewModel::SupportEmail() const
{
    return Helper::DevEmail;
}

QString AboutPartViewModel::ForumUrl() const
{
    return Helper::ForumUrl;
}

kit::DelegateCommand* AboutPartViewModel::SendEMailCommand()
{
    if (!m_sendEMailCommand)
        m_sendEMailCommand = new kit::DelegateCommand([] { kit::startCommand(SendEMail()); }, this);
    return m_sendEMailCommand;
}

kit::DelegateCommand* AboutPartViewModel::GoToTrivelTopicCommand()
{
    if (!m_goToTrivelTopicCommand)
        m_goToTrivelTopicCommand = new kit::DelegateCommand([] { kit::startCommand(GoToTrivelTopic()); }, this);
    return m_goToTrivelTopicCommand;
}

QCoro::Task<> AboutPartViewModel::SendEMail()
{
    platform::EmailMessage message;
    message.to = Helper::DevEmail;
    message.subject = EmailSubject;
    if (!platform::EmailComposer::current().compose(message))
        co_await tellNotTaken(
            GetLocalizedString(QStringLiteral("SettingsPage_NoEmailProgram"), {}, {Helper::DevEmail}));
}

QCoro::Task<> AboutPartViewModel::GoToTrivelTopic()
{
    if (!co_await OrvHelper::AppLauncher::OpenURL(Helper::ForumUrl))
        co_await tellNotTaken(GetLocalizedString(QStringLiteral("SettingsPage_NoBrowser"), {}, {Helper::ForumUrl}));
}

} // namespace Karvello::Ui
