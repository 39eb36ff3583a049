// The favourites' refresh from "Favorites.db", the export and import of the favourites file, the way
// to a favourite's page or store page, and the favourite flags of a selection.
#include "FavoritesPageViewModel.h"
#include "GroupedListRules.h"

#include "ui/ViewModels/AppInfoPageModel.h"
#include "ui/Views/Busy.h"

#include "engine/Databases.h"
#include "engine/EngineHost.h"
#include "engine/StatusBar.h"
#include "engine/favorites/FavoriteRows.h"
#include "engine/favorites/FavoritesConnection.h"

#include "library/collections/CollectionHelper.h"
#include "library/culture/CultureHelper.h"
#include "library/ui/NotTaken.h"
#include "library/ui/UIDialogs.h"

#include "platform/Pickers.h"
#include "platform/Worker.h"

#include <QFileInfo>
#include <QPointer>

#include <exception>

namespace Karvello::Ui {

namespace {
QString L(const QString& key)
{
    return OrvHelper::CultureHelper::getLocalizedString(key);
}

// What the worker hands back to the interface thread. The groups stay null and the count 0 until a
// read succeeds.
struct Loaded {
    std::shared_ptr<FavoritesPageViewModel::Groups> groups;
    int count = 0;
};

// On the worker: every favourite with whether it is installed now, those installed left out for the
// not-installed view, grouped.
Loaded readGrouped(const std::optional<QString>& path, const QString& backupFolder, bool notInstalledOnly)
{
    // A missing path is thrown here on the worker, so it reaches RefreshList through the same
    // catch as a failed read. With no folder set, the error names the database; with a folder set
    // that is not there, it names the folder.
    if (!path)
        throw platform::Error(platform::ErrorKind::NotFound,
                              backupFolder.isEmpty()
                                  ? QStringLiteral("The favourites cannot be read: no backup folder is set")
                                  : QStringLiteral("The favourites cannot be read: the backup folder is not there"),
                              backupFolder.isEmpty() ? dbHelper::FavoritesDBName : backupFolder);
    std::vector<FavoritePtr> favorites;
    try {
        SQLite::Database favConn = Favorites::openFavorites(path);
        favorites = FavoriteRows::ReadAll(favConn);
    } catch (const SQLite::Exception& error) {
        // The SQLite error becomes a platform::Error, so a missing folder and an unreadable
        // database reach the caller as one type.
        throw platform::Error(platform::ErrorKind::Io,
                              QStringLiteral("The favourites cannot be read: ") + QString::fromUtf8(error.what()),
                              path.value_or(dbHelper::FavoritesDBName));
    }
    // Must come before the filter below, which reads the installed state set here.
    Favorite::RefreshIsInstalled(favorites);
    // An unknown state counts as not installed and stays. Of three favourites that are installed,
    // not installed and unknown, this view keeps two.
    if (notInstalledOnly)
        std::erase_if(favorites, [](const FavoritePtr& fav) { return fav->IsInstalled().value_or(false); });
    auto groups = OrvHelper::CollectionHelper::GroupBy_Ex_Sorted(
        favorites, [](const FavoritePtr& fav) { return GroupedListRules::groupOf(fav->DisplayName()); },
        GroupedListRules::GroupComparer<Favorite>(), 0, GroupedListRules::ItemComparer<Favorite>(), 0);
    // Counted after the filter, so the page's "no favourites" state also appears when the
    // not-installed view has nothing to show.
    return {std::make_shared<FavoritesPageViewModel::Groups>(std::move(groups)), int(favorites.size())};
}

// The file the user chose to write, made when it is not there; whether it was made here.
std::pair<platform::StorageFile, bool> fileToWrite(const QString& path)
{
    if (std::optional<platform::StorageFile> existing = platform::StorageFile::tryFromPath(path))
        return {*existing, false};
    const QFileInfo info(path);
    const platform::StorageFolder folder = platform::StorageFolder::fromPath(info.absolutePath());
    // FailIfExists matters: should a file appear after the check above, the creation fails instead
    // of reporting that file as made here, which a failed export would then delete.
    return {folder.createFile(info.fileName(), platform::CreationCollisionOption::FailIfExists), true};
}
} // namespace

QCoro::Task<> FavoritesPageViewModel::RefreshList()
{
    // Exports and imports hold this flag too, so a refresh asked for during one of them returns
    // here without reading anything.
    if (IsRefreshing())
        co_return;
    // Optional, so that the hold can be dropped before the coroutine ends; on any other way out
    // its destructor drops it.
    std::optional<kit::ScopedFlag> refreshing(holdRefreshing());
    // The page can go away during an await, so self is checked before members are used again.
    const QPointer<FavoritesPageViewModel> self(this);
    co_await Helper::StatusBar_ProgressIndicator_Visible(true, L(QStringLiteral("Loading")));
    if (!self)
        co_return;
    Loaded loaded;
    std::exception_ptr error;
    try {
        // The captures are evaluated here, on the interface thread. The worker gets copies and
        // reads no member of the view model.
        loaded = co_await platform::runOnWorker(
            {},
            [path = dbHelper::FavoriteDBPath(), backupFolder = EngineHost::current().BackupFolder(),
             notInstalledOnly = m_showNotInstalledOnly] { return readGrouped(path, backupFolder, notInstalledOnly); });
    } catch (...) {
        // C++ allows no co_await inside a catch handler, so the error is kept and thrown again
        // once the indicator is hidden.
        error = std::current_exception();
    }
    if (!self)
        co_return;
    if (error) {
        // The list shown stays as it was.
        refreshing.reset();
        co_await Helper::StatusBar_ProgressIndicator_Visible(false, QString());
        std::rethrow_exception(error);
    }
    // Everything the list shows is in place once the flag falls.
    setFavorites(loaded.groups);
    setAppsCount(loaded.count);
    update(m_showNoFavorites, loaded.count == 0, &FavoritesPageViewModel::ShowNoFavoritesChanged);
    // The flat list of the filter holds the new records, not those of the list before.
    if (IsAppsFiltered())
        FilterApps(AppsFilterText());
    // Dropped before the last await. Nothing after it touches the view model, so self needs no
    // further check.
    refreshing.reset();
    co_await Helper::StatusBar_ProgressIndicator_Visible(false, QString());
}

QCoro::Task<> FavoritesPageViewModel::Export()
{
    if (m_isExporting)
        co_return;
    const QPointer<FavoritesPageViewModel> self(this);
    // Falls on each way out, including a cancelled picker and an exception.
    kit::ScopedFlag exporting([self](bool on) {
        if (self)
            self->setIsExporting(on);
    });
    // Keeps a refresh from starting and replacing the list while the picker is open or the file is
    // being written.
    kit::ScopedFlag refreshing = holdRefreshing();
    platform::Pickers* pickers = platform::Pickers::current();
    if (!pickers)
        co_return;
    platform::FileSavePickerSettings settings;
    settings.suggestedFileName = QStringLiteral("Favorites Apps.json");
    settings.fileTypeChoices = {{QStringLiteral("json file"), {QStringLiteral(".json")}}};
    const std::optional<QString> chosen = co_await pickers->pickSaveFile(settings);
    // No chosen path ends the export before any file is touched.
    if (!self || !chosen)
        co_return;
    // What the list shows, in its order: with the not-installed view on, only those.
    std::vector<FavoritePtr> favorites;
    // Without a list the export still runs, with no favourites in it. The records are collected
    // after the picker closes, so they match the list at that moment.
    if (m_favorites) {
        for (const FavoritePtr& fav : OrvHelper::CollectionHelper::GetAllItemsInGroups(*m_favorites))
            favorites.push_back(fav);
    }
    // Outside the try: if opening or creating the file fails, the error leaves directly, as there
    // is no new file to remove.
    const auto [file, made] = co_await platform::runOnWorker({}, [path = *chosen] { return fileToWrite(path); });
    std::exception_ptr error;
    try {
        co_await Favorite::Export(std::move(favorites), file);
    } catch (...) {
        error = std::current_exception();
    }
    // A file made for the export goes with it; one that was there keeps its content.
    if (error && made)
        co_await platform::runOnWorker({}, [file] {
            // A failed deletion is swallowed so that the user's error stays the one from the
            // export, thrown again below.
            try {
                file.deleteItem();
            } catch (const platform::Error&) {
            }
        });
    if (error)
        std::rethrow_exception(error);
}

QCoro::Task<> FavoritesPageViewModel::Import()
{
    if (m_isImporting)
        co_return;
    const QPointer<FavoritesPageViewModel> self(this);
    kit::ScopedFlag importing([self](bool on) {
        if (self)
            self->setIsImporting(on);
    });
    // Optional, unlike the hold in Export, because it has to be released before the refresh at the
    // end.
    std::optional<kit::ScopedFlag> refreshing(holdRefreshing());
    platform::Pickers* pickers = platform::Pickers::current();
    if (!pickers)
        co_return;
    platform::FileOpenPickerSettings settings;
    settings.viewMode = platform::PickerViewMode::List;
    settings.fileTypeFilter = {QStringLiteral(".json")};
    const std::optional<QString> chosen = co_await pickers->pickSingleFile(settings);
    if (!self || !chosen)
        co_return;
    const platform::StorageFile file =
        co_await platform::runOnWorker({}, [path = *chosen] { return platform::StorageFile::fromPath(path); });
    // If this throws, the coroutine ends here: both flags fall, no refresh is started and the list
    // shown stays.
    co_await Favorite::Import(file, false);
    if (!self)
        co_return;
    // The refresh holds the flag from here until it ends.
    refreshing.reset();
    // The command can run only while IsRefreshing is false, and RefreshList checks it again. With
    // the import as sole holder the count goes from 1 to 0 just above; with the hold still in
    // place, the imported rows would not be read.
    RefreshCommand()->Execute();
}

QCoro::Task<> FavoritesPageViewModel::NavigateToAppInfoPage(Record fav)
{
    // A variant that holds no record arrives here from openFavorite as null.
    if (!fav)
        co_return;
    // Asked anew rather than taken from the list, since the application may have been installed or
    // removed since the last refresh.
    if (co_await Favorite::RefreshIsInstalledAsync(fav)) {
        co_await AppInfoPageModel::NavigateToAppInfoPage(fav->FamilyName());
        co_return;
    }
    if (co_await OrvHelper::UI::ShowMessageYesNo(QStringLiteral("App is not installed\n\r\n\rGo to store?"),
                                                 QStringLiteral("App is not installed"), L(QStringLiteral("Yes")),
                                                 L(QStringLiteral("No"))))
        co_await GoToStore(std::move(fav));
}

// Static and with the record taken by value: the coroutine owns its share of the favourite and
// does not depend on a view model that may be gone before the store answers.
QCoro::Task<> FavoritesPageViewModel::GoToStore(Record fav)
{
    if (!fav)
        co_return;
    // The desktop has no store: the user learns that nothing opened.
    co_await OrvHelper::UI::TellWhenNotTaken(
        co_await fav->GoToStore(),
        OrvHelper::CultureHelper::GetLocalizedString(QStringLiteral("FavoritesPage_NoStore"),
                                                     QStringLiteral("No program could open the store page of {0}."),
                                                     {fav->DisplayName()}),
        fav->DisplayName());
}

QCoro::Task<> FavoritesPageViewModel::ChangeFavorites(std::vector<Record> favorites, bool isFavorite)
{
    // Leaves before any flag is raised, so an empty selection causes no flicker of the busy state.
    if (favorites.empty())
        co_return;
    const QPointer<FavoritesPageViewModel> self(this);
    kit::ScopedFlag changing([self](bool on) {
        if (self)
            self->setIsChangingFavorites(on);
    });
    // Declared after the flag above and therefore destroyed first: the busy state ends, then the
    // changing flag falls. Both last until the databases are written or the write throws.
    const kit::ScopedFlag busy = Busy::WhileLoading();
    co_await Favorite::ChangeFavoriteInDBAsync(std::move(favorites), isFavorite);
}

} // namespace Karvello::Ui
