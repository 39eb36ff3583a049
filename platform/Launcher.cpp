#include "Launcher.h"

#include <QDesktopServices>

#include <atomic>

namespace platform {

namespace {

class DesktopLauncher final : public Launcher {
public:
    bool launchFolder(const StorageFolder& folder) override { return launchHostPath(folder); }
    bool launchFile(const StorageFile& file) override { return launchHostPath(file); }
    bool launchUri(const QUrl& uri) override { return QDesktopServices::openUrl(uri); }
    bool launchAppListEntry(const AppListEntry&) override { return false; }

private:
    static bool launchHostPath(const StorageItem& item)
    {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(item.hostPath().string())));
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
