#include "EngineHost.h"

namespace Karvello {

namespace {
class NoHost : public EngineHost {
public:
    QString BackupFolder() const override { return {}; }
    std::optional<platform::StorageFolder> BackupFolder_Storage() const override { return std::nullopt; }
    AppTheme appTheme() const override { return AppTheme::Light; }
    void SetBusy(bool, const QString&, const QString&, std::function<void()>, std::optional<double>, bool) override {}
    void setReloadItemsFromCashe(bool) override {}
};

// Borrowed, never deleted here: call setCurrent(nullptr) before destroying the host, or current()
// returns a dangling reference.
EngineHost* installed = nullptr;
} // namespace

EngineHost& EngineHost::current()
{
    static NoHost none;
    return installed ? *installed : none;
}

void EngineHost::setCurrent(EngineHost* host)
{
    installed = host;
}

} // namespace Karvello
