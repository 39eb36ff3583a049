#include "Launcher.h"

#include "HandOver.h"

#include <QFile>
#include <QProcess>

#include <atomic>

namespace platform {

namespace {

class DesktopLauncher final : public Launcher {
public:
    bool launchFolder(const StorageFolder& folder) override { return launchHostPath(folder); }
    bool launchFile(const StorageFile& file) override { return launchHostPath(file); }
    bool launchUri(const QUrl& uri) override
    {
        return hasHandler(uri) && handOver(QStringLiteral("xdg-open"), {uri.toString(QUrl::FullyEncoded)});
    }
    bool launchAppListEntry(const AppListEntry&) override { return false; }

private:
    // The desktop hands an address to its opener, which answers nothing back: an address of a scheme
    // that no program has claimed (a phone's store page, for one) would count as opened. The schemes
    // every desktop opens are taken as they are.
    static bool hasHandler(const QUrl& uri)
    {
        const QString scheme = uri.scheme().toLower();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("file") ||
            scheme == QLatin1String("mailto"))
            return true;
        QProcess query;
        query.start(QStringLiteral("xdg-mime"),
                    {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/") + scheme});
        if (!query.waitForFinished(5000) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
            return false;
        return !query.readAllStandardOutput().trimmed().isEmpty();
    }

    static bool launchHostPath(const StorageItem& item)
    {
        return handOver(QStringLiteral("xdg-open"), {QFile::decodeName(item.hostPath().c_str())});
    }
};

std::atomic<Launcher*> installed{nullptr};

} // namespace

Launcher& Launcher::current()
{
    static DesktopLauncher desktop;
    Launcher* launcher = installed.load();
    return launcher ? *launcher : desktop;
}

void Launcher::setCurrent(Launcher* launcher)
{
    installed.store(launcher);
}

} // namespace platform
