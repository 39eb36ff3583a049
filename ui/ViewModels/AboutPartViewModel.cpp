/*
 * Supplies the package's details and two commands that hand an e-mail or a web address to another
 * program. A command is made on first read and starts a static coroutine, which holds no pointer
 * to the view model and so may finish after it is gone. Whether a program took the request is
 * passed to tellNotTaken together with the message for the user.
 */
#include "AboutPartViewModel.h"

#include "ui/kit/Commands.h"

#include "engine/ErrorReport.h"
#include "library/culture/CultureHelper.h"
#include "library/helpers/AppLauncher.h"
#include "library/ui/NotTaken.h"
#include "platform/Email.h"
#include "platform/Worker.h"
#include "platform/packages/PackageManager.h"

#include <QGuiApplication>

namespace Karvello::Ui {

namespace {
using OrvHelper::CultureHelper::getLocalizedString;
using OrvHelper::CultureHelper::GetLocalizedString;

// The message is taken by value because the coroutine may suspend after the caller's string is
// gone.
QCoro::Task<> tellNotTaken(bool taken, QString message)
{
    co_await OrvHelper::UI::TellWhenNotTaken(taken, std::move(message), QGuiApplication::applicationDisplayName());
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
    // The property is declared CONSTANT, so every read has to return the same object; the view
    // model as parent deletes it.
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
    // The worker gets its own copy of the message.
    const bool taken =
        co_await platform::runOnWorker({}, [message] { return platform::EmailComposer::current().compose(message); });
    co_await tellNotTaken(taken,
                          GetLocalizedString(QStringLiteral("SettingsPage_NoEmailProgram"), {}, {Helper::DevEmail}));
}

QCoro::Task<> AboutPartViewModel::GoToTrivelTopic()
{
    co_await tellNotTaken(co_await OrvHelper::AppLauncher::OpenURL(Helper::ForumUrl),
                          GetLocalizedString(QStringLiteral("SettingsPage_NoBrowser"), {}, {Helper::ForumUrl}));
}

} // namespace Karvello::Ui
