#include "AppLauncher.h"

#include "platform/Error.h"
#include "platform/Launcher.h"
#include "platform/Worker.h"
#include "platform/packages/PackageManager.h"

#include <QUrl>

namespace OrvHelper::AppLauncher {

namespace {

QCoro::Task<bool> launch(QString address)
{
    const QUrl uri(address);
    if (!uri.isValid() || uri.isRelative())
        throw platform::Error(platform::ErrorKind::InvalidArgument,
                              QStringLiteral("Not an absolute address: %1").arg(address));
    // The desktop's launcher waits a moment for the handler's answer.
    co_return co_await platform::runOnWorker({}, [uri] { return platform::Launcher::current().launchUri(uri); });
}

QString queryValue(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QCoro::Task<bool> launchStore(const QString& pathAndQuery, const QString& value = {})
{
    return launch(QStringLiteral("ms-windows-store://") + pathAndQuery + queryValue(value));
}

QString currentFamilyName()
{
    return platform::PackageManager::currentPackage().id.familyName;
}

} // namespace

QCoro::Task<bool> EmailCompose(QString toAddress, QString subject, QString body)
{
    return launch(QStringLiteral("mailto:%1?subject=%2&body=%3").arg(toAddress, queryValue(subject), queryValue(body)));
}

QCoro::Task<bool> OpenURL(QString url)
{
    return launch(std::move(url));
}

QCoro::Task<bool> Store()
{
    return launchStore(QStringLiteral("home"));
}

QCoro::Task<bool> StoreSettings()
{
    return launchStore(QStringLiteral("settings"));
}

QCoro::Task<bool> StoreDownloadsAndUpdates()
{
    return launchStore(QStringLiteral("downloadsandupdates"));
}

QCoro::Task<bool> StoreSearch(QString query)
{
    return launchStore(QStringLiteral("search/?query="), query);
}

QCoro::Task<bool> StoreSearchPublisher(QString publisher)
{
    return launchStore(QStringLiteral("publisher/?name="), publisher);
}

QCoro::Task<bool> StoreBrowse(QString type, QString category)
{
    return launchStore(QStringLiteral("browse/?type=%1&cat=").arg(queryValue(type)), category);
}

QCoro::Task<bool> StoreSearchTags(QString tags)
{
    return launchStore(QStringLiteral("assoc/?Tags="), tags);
}

QCoro::Task<bool> StoreSearchProtocol(QString protocol)
{
    return launchStore(QStringLiteral("assoc/?Protocol="), protocol);
}

QCoro::Task<bool> StoreSearchExt(QString extension)
{
    return launchStore(QStringLiteral("assoc/?FileExt="), extension);
}

QCoro::Task<bool> StoreByID(QString ProductId)
{
    return launchStore(QStringLiteral("pdp/?ProductId="), ProductId);
}

QCoro::Task<bool> Store(QString familyName)
{
    return launchStore(QStringLiteral("pdp/?PFN="), familyName);
}

QCoro::Task<bool> StoreCurrentApp()
{
    return Store(currentFamilyName());
}

QCoro::Task<bool> StoreReviewByID(QString ProductId)
{
    return launchStore(QStringLiteral("review/?ProductId="), ProductId);
}

QCoro::Task<bool> StoreReview(QString familyName)
{
    return launchStore(QStringLiteral("review/?PFN="), familyName);
}

QCoro::Task<bool> StoreReview()
{
    return StoreReview(currentFamilyName());
}

} // namespace OrvHelper::AppLauncher
