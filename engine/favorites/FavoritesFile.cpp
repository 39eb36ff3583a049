// The favourites' export file: one indented JSON array of {"DisplayName", "FamilyName", "Logo"}, the logo
// in Base64 or null. Reading goes by property name (an exact match first, then one ignoring case) and
// skips what it does not know.
#include "Favorite.h"
#include "FavoriteRows.h"
#include "FavoritesConnection.h"

#include "engine/BusyOverlay.h"
#include "engine/Databases.h"
#include "engine/ErrorText.h"
#include "engine/JsonFields.h"
#include "engine/TextFiles.h"
#include "library/culture/CultureHelper.h"

#include "platform/Worker.h"

#include <SQLiteCpp/Transaction.h>

namespace Karvello {

namespace {

using namespace JsonFields;

// The plain values of one favourite, free of the shared Favorite objects, so that a list of them
// can be handed to the worker thread.
struct Entry {
    QString DisplayName;
    QString FamilyName;
    QByteArray Logo;
};

// Keeps the order of the entries; an empty list is written as an empty array, which read accepts
// again as no favourites.
QByteArray serialize(const std::vector<Entry>& entries)
{
    Json array = Json::array();
    for (const Entry& entry : entries) {
        Json object;
        object["DisplayName"] = text(entry.DisplayName);
        object["FamilyName"] = text(entry.FamilyName);
        object["Logo"] = base64(entry.Logo);
        array.push_back(std::move(object));
    }
    return dump(array);
}

// Reads the file's entries; every fault is a platform::Error (Corrupt) naming the file.
class Reader {
public:
    explicit Reader(QString path) : m_path(std::move(path)) {}

    // Stops at the first fault, so a caller gets either every entry in file order or an exception,
    // never a partial list.
    std::vector<Entry> read(const QByteArray& content) const
    {
        Json json;
        try {
            json = parse(content);
        } catch (const Unreadable& error) {
            fail(QStringLiteral("it is not JSON (%1)").arg(error.why));
        }
        if (!json.is_array())
            fail(QStringLiteral("it does not hold a list of favourites"));
        std::vector<Entry> entries;
        entries.reserve(json.size());
        // Messages count from one: the element at index 0 is reported as "favourite 1".
        for (std::size_t i = 0; i < json.size(); ++i)
            entries.push_back(entry(json[i], i + 1));
        return entries;
    }

    // Being noreturn, it lets the functions that end in a call to it go without a return value. It
    // is public because Import reports repeated names through it, with the same prefix and path.
    [[noreturn]] void fail(const QString& why) const
    {
        throw platform::Error(platform::ErrorKind::Corrupt, QStringLiteral("The favourites cannot be imported: ") + why,
                              m_path);
    }

private:
    Entry entry(const Json& element, std::size_t number) const
    {
        // The trailing blank joins this to the reason, as in "favourite 3 is null".
        const QString where = QStringLiteral("favourite %1 ").arg(number);
        if (element.is_null())
            fail(where + QStringLiteral("is null"));
        if (!element.is_object())
            fail(where + QStringLiteral("is not an object"));
        Entry entry;
        entry.DisplayName = readText(element, "DisplayName", where);
        entry.FamilyName = readText(element, "FamilyName", where);
        // A missing name arrives as a null QString, which is what is tested; isEmpty would refuse
        // an empty text as well. A missing DisplayName is accepted and stays null.
        if (entry.FamilyName.isNull())
            fail(where + QStringLiteral("has no FamilyName"));
        try {
            // A missing logo becomes an empty array; only a value that is present but unreadable
            // is a fault.
            entry.Logo = readBase64(element, "Logo").value_or(QByteArray());
        } catch (const Unreadable&) {
            fail(where + QStringLiteral("has a Logo that is not Base64"));
        }
        return entry;
    }

    // A text; null when missing or null.
    QString readText(const Json& object, const char* name, const QString& where) const
    {
        try {
            return JsonFields::readText(object, name).value_or(QString());
        } catch (const Unreadable&) {
            fail(where + QStringLiteral("has a %1 that is not a text").arg(QLatin1String(name)));
        }
    }

    QString m_path;
};

// The favourites written from the file in one transaction, the cache's flags recomputed before it is
// committed: on any error "Favorites.db" stays as it was.
void importEntries(const std::vector<Entry>& entries, bool ClearCurrent, const QString& cachePath,
                   const std::optional<QString>& favoritesPath)
{
    SQLite::Database favConn = Favorites::openFavorites(favoritesPath);
    SQLite::Transaction transaction(favConn);
    // The deletion belongs to the transaction, so a later insert that fails brings the old rows
    // back.
    if (ClearCurrent)
        FavoriteRows::DeleteAll(favConn);
    FavoriteRows::Writer rows(favConn);
    for (const Entry& entry : entries) {
        // After clearing, the table holds only rows of this import, and Import has already refused
        // repeated names, so a plain insert suffices. When merging, an entry replaces the row of
        // the same name, and of two such entries in the file the later one wins.
        if (ClearCurrent)
            rows.Insert(entry.DisplayName, entry.FamilyName, entry.Logo);
        else
            rows.InsertOrReplace(entry.DisplayName, entry.FamilyName, entry.Logo);
    }
    SQLite::Database cachConn = dbHelper::openConnection(cachePath);
    // The new rows are not committed yet, so the flags must be computed through this same favConn;
    // another connection would still see the old rows.
    AppInfoCached::RefreshCachedIsFavorite(cachConn, favConn);
    transaction.commit();
}

} // namespace

QCoro::Task<void> Favorite::Export(std::vector<FavoritePtr> favs, platform::StorageFile jsonFile)
{
    // The values are taken before the first suspension, so changes made to the favourites while
    // the overlay is shown do not reach the file. Null entries are left out.
    std::vector<Entry> entries;
    entries.reserve(favs.size());
    for (const FavoritePtr& favorite : favs) {
        if (favorite)
            entries.push_back({favorite->DisplayName(), favorite->FamilyName(), favorite->Logo()});
    }
    co_await behindBusyOverlay(
        OrvHelper::CultureHelper::getLocalizedString(QStringLiteral("Exporting"), QStringLiteral("Exporting...")),
        [entries = std::move(entries), jsonFile](std::stop_token, BusyProgress) {
            // The job captures its own copies and so does not depend on how long the enclosing
            // lambda lives.
            return platform::runOnWorker({}, [entries, jsonFile] {
                const std::optional<platform::StorageFolder> folder = jsonFile.parent();
                if (!folder)
                    throw platform::Error(platform::ErrorKind::WrongType, QStringLiteral("The file has no folder"),
                                          jsonFile.path());
                // Only errors of writing get the export prefix; the missing folder above is thrown
                // outside this block and keeps its own text.
                try {
                    TextFiles::writeAll(*folder, jsonFile.name(), serialize(entries));
                } catch (const platform::Error& error) {
                    throw platform::Error(error,
                                          QStringLiteral("The favourites cannot be exported: ") + error.message(),
                                          jsonFile.path());
                }
            });
        });
}

// The whole file is read and checked before any database is opened, so a faulty file changes
// nothing. The database paths are captured on the calling thread, before the work moves to the
// worker.
QCoro::Task<void> Favorite::Import(platform::StorageFile jsonFile, bool ClearCurrent)
{
    co_await behindBusyOverlay(
        OrvHelper::CultureHelper::getLocalizedString(QStringLiteral("Importing"), QStringLiteral("Importing...")),
        [jsonFile, ClearCurrent, cachePath = dbHelper::dbPath(),
         favoritesPath = dbHelper::FavoriteDBPath()](std::stop_token, BusyProgress) {
            return platform::runOnWorker({}, [jsonFile, ClearCurrent, cachePath, favoritesPath] {
                const Reader reader(jsonFile.path());
                const std::vector<Entry> entries = reader.read(TextFiles::readAll(jsonFile));
                // Repeats matter only here, as the plain inserts that follow a clearing would fail
                // on them with a bare constraint error. This check names the family instead. The
                // comparison is exact, so "App_1" and "app_1" count as two names.
                if (ClearCurrent) {
                    QSet<QString> seen;
                    for (const Entry& entry : entries) {
                        if (seen.contains(entry.FamilyName))
                            reader.fail(
                                QStringLiteral("it names the family \"%1\" more than once").arg(entry.FamilyName));
                        seen.insert(entry.FamilyName);
                    }
                }
                try {
                    importEntries(entries, ClearCurrent, cachePath, favoritesPath);
                } catch (const SQLite::Exception& error) {
                    throw platform::Error(platform::ErrorKind::Io,
                                          QStringLiteral("The favourites cannot be imported: ") +
                                              QString::fromUtf8(error.what()),
                                          jsonFile.path(), Helper::DatabaseReason(error.getErrorCode()));
                }
            });
        });
}

} // namespace Karvello
