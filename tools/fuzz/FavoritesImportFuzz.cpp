// The favourites' import file on hostile content, through the import itself into real databases:
// merged, then taking the place of all. A file that does not read is a clean platform::Error.
#include "FuzzSupport.h"

#include "engine/DatabaseInitialization.h"
#include "engine/Databases.h"
#include "engine/EngineHost.h"
#include "engine/favorites/Favorite.h"

#include "library/helpers/TaskHelper.h"

#include "platform/Error.h"

#include <QDir>

#include <cstdlib>

namespace {

// A backup folder in the scratch folder; no overlay.
class Host : public Karvello::EngineHost {
public:
    QString folder;
    QString BackupFolder() const override { return folder; }
    std::optional<platform::StorageFolder> BackupFolder_Storage() const override
    {
        return platform::StorageFolder::fromPath(folder);
    }
    Karvello::AppTheme appTheme() const override { return Karvello::AppTheme::Light; }
    void SetBusy(bool, const QString&, const QString&, std::function<void()>, std::optional<double>, bool) override {}
    void setReloadItemsFromCashe(bool) override {}
};

Host host;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzing::start(argc, argv);
    host.folder = fuzzing::scratch() + QStringLiteral("/backups");
    QDir().mkpath(host.folder);
    Karvello::EngineHost::setCurrent(&host);
    SQLite::Database connection = Karvello::dbHelper::newSQLiteConnection();
    if (Karvello::dbHelper::InitializeDB(connection))
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const platform::StorageFile file = fuzzing::writeInput(QStringLiteral("favourites.json"), data, size);
    for (const bool clearCurrent : {false, true}) {
        try {
            OrvHelper::TaskHelper::WaitFor(Karvello::Favorite::Import(file, clearCurrent));
        } catch (const platform::Error&) {
        }
    }
    return 0;
}
