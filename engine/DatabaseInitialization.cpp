#include "DatabaseInitialization.h"

#include "DatabaseSchema.h"
#include "Databases.h"
#include "ErrorText.h"

#include "platform/Worker.h"

#include <QFile>

#include <filesystem>

namespace Karvello::dbHelper {

namespace {

bool fileExists(const QString& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(QFile::encodeName(path).constData(), error);
}

// Removes the cache's file with its journals; a cache holds nothing that is not on the phone.
void removeCache(const QString& path)
{
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        const std::filesystem::path file = std::string(QFile::encodeName(path).constData()) + suffix;
        std::error_code error;
        std::filesystem::remove(file, error);
        if (error)
            throw platform::Error(platform::ErrorKind::Io,
                                  QStringLiteral("Cannot remove the damaged cache: ") +
                                      QString::fromStdString(error.message()),
                                  QFile::decodeName(file.c_str()));
    }
}

// The favourites' table and version on an open connection that is not damaged.
void initializeFavorites(SQLite::Database& favorites, const QString& path)
{
    if (IsDamaged(favorites))
        throw DamagedError(path);
    CreateTables(favorites, {&FavoriteTable()});
    if (Get_DB_VERSION(favorites) != DB_VERSION)
        Set_DB_VERSION(favorites);
}

platform::Error asError(const std::exception& error, const QString& path)
{
    if (const auto* known = dynamic_cast<const platform::Error*>(&error))
        return *known;
    const auto* database = dynamic_cast<const SQLite::Exception*>(&error);
    return platform::Error(platform::ErrorKind::Io,
                           QStringLiteral("The favourites cannot be opened: ") + QString::fromUtf8(error.what()), path,
                           database ? Helper::DatabaseReason(database->getErrorCode()) : QString());
}

// The tables and versions of both databases; the favourites' errors are returned, the cache's thrown.
std::optional<platform::Error> initialize(SQLite::Database& con, const std::optional<QString>& favoritesPath)
{
    CreateTables(con, {&AppInfoCachedTable()});
    std::optional<platform::Error> favoritesError;
    if (favoritesPath) {
        try {
            SQLite::Database favorites = openConnection(*favoritesPath);
            initializeFavorites(favorites, *favoritesPath);
        } catch (const std::exception& error) {
            favoritesError = asError(error, *favoritesPath);
        }
    }
    if (Get_DB_VERSION(con) != DB_VERSION)
        Set_DB_VERSION(con);
    return favoritesError;
}

} // namespace

bool DB_Initialize_Required()
{
    SQLite::Database con = newSQLiteConnection();
    if (IsDamaged(con))
        return true;
    return DB_Initialize_Required(con);
}

bool DB_Initialize_Required(SQLite::Database& con)
{
    if (!fileExists(dbPath()))
        return true;
    const std::optional<QString> favorites = FavoriteDBPath();
    if (!favorites || !fileExists(*favorites))
        return true;
    if (Get_DB_VERSION(con) != DB_VERSION || !con.tableExists(AppInfoCachedTable().name))
        return true;
    try {
        // Read only: the question changes nothing.
        SQLite::Database favoritesConnection(QFile::encodeName(*favorites).constData(), SQLite::OPEN_READONLY,
                                             BusyTimeoutMs);
        // Damaged: initialisation cannot mend it, and said so once; the favourites' users say so again.
        return !IsDamaged(favoritesConnection) && !favoritesConnection.tableExists(FavoriteTable().name);
    } catch (const SQLite::Exception&) {
        return false;
    }
}

std::optional<platform::Error> InitializeDB(SQLite::Database& con)
{
    return initialize(con, FavoriteDBPath());
}

QCoro::Task<std::optional<platform::Error>> InitializeDBAsync()
{
    // The settings are read here, on the caller's thread; the worker only opens files.
    co_return co_await platform::runOnWorker({}, [path = dbPath(), favorites = FavoriteDBPath()] {
        {
            SQLite::Database con = openConnection(path);
            if (!IsDamaged(con))
                return initialize(con, favorites);
        }
        removeCache(path);
        SQLite::Database con = openConnection(path);
        return initialize(con, favorites);
    });
}

void InitializeFavoritesDB()
{
    const std::optional<QString> path = FavoriteDBPath();
    if (!path)
        return;
    SQLite::Database favorites = openConnection(*path);
    initializeFavorites(favorites, *path);
}

std::optional<platform::Error> FavoritesDBProblem(const std::filesystem::path& folder)
{
    const std::filesystem::path file = folder / FavoritesDBName.toStdString();
    const QString path = QFile::decodeName(file.c_str());
    std::error_code statusError;
    const std::filesystem::file_status status = std::filesystem::status(file, statusError);
    if (status.type() == std::filesystem::file_type::not_found)
        return std::nullopt;
    // A folder or anything else that stands where the favourites' file belongs cannot hold them; what
    // cannot be looked at is told by the opening below.
    if (status.type() != std::filesystem::file_type::regular && status.type() != std::filesystem::file_type::none)
        return DamagedError(path);
    try {
        SQLite::Database favorites(file.c_str(), SQLite::OPEN_READONLY, BusyTimeoutMs);
        if (IsDamaged(favorites))
            return DamagedError(path);
        return std::nullopt;
    } catch (const std::exception& error) {
        return asError(error, path);
    }
}

QCoro::Task<void> InitializeFavoritesDBAsync()
{
    // The settings are read here, on the caller's thread; the worker only opens files.
    const std::optional<QString> favorites = FavoriteDBPath();
    if (!favorites)
        co_return;
    co_await platform::runOnWorker({}, [path = *favorites] {
        SQLite::Database favorites = openConnection(path);
        initializeFavorites(favorites, path);
    });
}

} // namespace Karvello::dbHelper
