// The export of the favourites shown into a file the user chooses, and the import of one.
#include "FavoritesPageViewModel.h"

#include "library/collections/CollectionHelper.h"
#include "library/culture/CultureHelper.h"

#include "platform/Pickers.h"
#include "platform/Worker.h"

#include <QFileInfo>
#include <QPointer>

#include <exception>

namespace Karvello::Ui {

namespace {
// The file the user chose to write, made when it is not there; whether it was made here.
std::pair<platform::StorageFile, bool> fileToWrite(const QString& path)
{
    if (std::optional<platform::StorageFile> existing = platform::StorageFile::tryFromPath(path))
        return {*existing, false};
    const QFileInfo info(path);
    const platform::StorageFolder folder = platform::StorageFolder::fromPath(info.absolutePath());
    return {folder.createFile(info.fileName(), platform::CreationCollisionOption::FailIfExists), true};
}
} // namespace

QCoro::Task<> FavoritesPageViewModel::Export()
{
    if (m_isExporting)
        co_return;
    const QPointer<FavoritesPageViewModel> self(this);
    kit::ScopedFlag exporting([self](bool on) {
        if (self)
            self->setIsExporting(on);
    });
    kit::ScopedFlag refreshing = holdRefreshing();
    platform::Pickers* pickers = platform::Pickers::current();
    if (!pickers)
        co_return;
    platform::FileSavePickerSettings settings;
    settings.suggestedFileName = QStringLiteral("Favorites Apps.json");
    settings.fileTypeChoices = {
        {OrvHelper::CultureHelper::getLocalizedString(QStringLiteral("FileType_Json")), {QStringLiteral(".json")}}};
    const std::optional<QString> chosen = co_await pickers->pickSaveFile(settings);
    if (!self || !chosen)
        co_return;
    // What the list shows, in its order: with the not-installed view on, only those.
    std::vector<FavoritePtr> favorites;
    if (Favorites()) {
        for (const FavoritePtr& fav : OrvHelper::CollectionHelper::GetAllItemsInGroups(*Favorites()))
            favorites.push_back(fav);
    }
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
    co_await Favorite::Import(file, false);
    if (!self)
        co_return;
    // The refresh holds the flag from here until it ends.
    refreshing.reset();
    RefreshCommand()->Execute();
}

} // namespace Karvello::Ui
