/*
 * Prepares four favourites in the backup folder's database and lets tests work the favourites page
 * by clicks. File pickers are replaced by ones that give the test's answers and record how they
 * were called. Changes to favourites go through the application's own engine, while the stored
 * ones are read straight from the SQLite file, so a test can compare page and database
 * independently. The favourites are stored before the page is opened; a change made directly in
 * the database later reaches the open page with a refresh.
 */
#include "FavoritesFixture.h"

#include "support/ui/ListRows.h"

#include "ui/kit/ModalHost.h"
#include "ui/kit/NavigationService.h"

#include "engine/favorites/Favorite.h"

#include <QFile>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace testing_support::ui {

// No member holds a folder answer, so this picker acts as cancelled on each call.
QCoro::Task<std::optional<QString>> FilePickers::pickSingleFolder(platform::FolderPickerSettings)
{
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> FilePickers::pickSaveFile(platform::FileSavePickerSettings settings)
{
    // Counted even when the answer is a cancel, so a test can wait for a call that changes nothing
    // else.
    ++saveCalls;
    suggestedFileName = settings.suggestedFileName;
    // A copy: the task's return would move from the member.
    co_return std::optional<QString>(saveAnswer);
}

QCoro::Task<std::optional<QString>> FilePickers::pickSingleFile(platform::FileOpenPickerSettings settings)
{
    ++openCalls;
    fileTypeFilter = settings.fileTypeFilter;
    // Copied for the same reason as in pickSaveFile: the answer holds for later imports until the
    // test changes or resets it.
    co_return std::optional<QString>(openAnswer);
}

void FavoritesTest::SetUp()
{
    AppInfoTest::SetUp();
    platform::Pickers::setCurrent(&filePickers);
    // The bytes begin like a PNG but are no image, so the row falls back to the letter.
    storeFavorite(notesFamily, QStringLiteral("Notes Pro"), QByteArrayLiteral("\x89PNG not really"));
    storeFavorite(weatherName, QStringLiteral("Tarnwick Weather"));
    storeFavorite(QStringLiteral("Orvane.Gone_19dac5m78p6ew"), QStringLiteral("Gone"));
    // A name that begins with a digit is listed under the group "#".
    storeFavorite(QStringLiteral("Orvane.Seas_19dac5m78p6ew"), QStringLiteral("7 Seas"));
}

void FavoritesTest::openFavorites()
{
    if (!findItem(window, QStringLiteral("FavoritesPageButton")))
        click(window, QStringLiteral("HamburgerButton"));
    click(window, QStringLiteral("FavoritesPageButton"));
    ASSERT_TRUE(showsPage(QStringLiteral("FavoritesPage")));
    // A failed ASSERT ends this helper and not the test that called it.
    ASSERT_TRUE(waitFor([&] { return idle(); }));
}

QQuickItem* FavoritesTest::page() const
{
    return findItem(window, QStringLiteral("FavoritesPage"));
}

FavoritesPageViewModel* FavoritesTest::favorites() const
{
    QQuickItem* item = page();
    // Null while the page is not shown; idle() takes that as not idle, but shownRows() needs the
    // page open.
    return item ? qvariant_cast<FavoritesPageViewModel*>(item->property("viewModel")) : nullptr;
}

bool FavoritesTest::idle() const
{
    FavoritesPageViewModel* vm = favorites();
    // The busy overlay is shown and hidden through the dispatcher: its layer is looked for too.
    return vm && vm->hasList() && !vm->IsRefreshing() && !vm->IsImporting() && !vm->IsExporting() &&
           !vm->IsChangingFavorites() && !kit::ModalHost::instance()->IsModal() && !findItem(window, "spM");
}

QStringList FavoritesTest::shownRows() const
{
    return groupedRows(*favorites()->groupsModel(), [](const QModelIndex& index) {
        return index.data(FavoritesPageViewModel::DisplayNameRole).toString() +
               (index.data(FavoritesPageViewModel::NotInstalledRole).toBool() ? " (not installed)" : "");
    });
}

QQuickItem* FavoritesTest::row(const QString& displayName, const QString& list) const
{
    return findRow(findItem(page(), list), displayName);
}

QString FavoritesTest::textOf(const QString& objectName) const
{
    QQuickItem* item = findItem(page(), objectName);
    return item ? item->property("text").toString() : QStringLiteral("<none>");
}

void FavoritesTest::uninstallNotes()
{
    std::filesystem::remove_all(phone.dir().path() / onPhone(notesLocation));
}

void FavoritesTest::clickCommand(const QString& objectName)
{
    // The qualifier is needed: inside the class the plain name finds this member, which hides the
    // free function.
    ui::clickCommand(window, objectName);
}

QStringList FavoritesTest::stored() const
{
    // Read-only access creates no file, so a missing database throws instead of reading as empty.
    SQLite::Database db(favoritesDb().string(), SQLite::OPEN_READONLY);
    SQLite::Statement query(db, "select FamilyName, DisplayName from Favorite order by FamilyName");
    QStringList rows;
    while (query.executeStep())
        rows << QString::fromStdString(query.getColumn(0).getString()) + "=" +
                    QString::fromStdString(query.getColumn(1).getString());
    return rows;
}

void FavoritesTest::unfavorite(const QStringList& familyNames)
{
    std::vector<Karvello::FavoritePtr> favorites;
    for (const QString& familyName : familyNames) {
        favorites.push_back(std::make_shared<Karvello::Favorite>());
        // The family name is all that is set for a removal.
        favorites.back()->setFamilyName(familyName);
    }
    Karvello::Favorite::ChangeFavoriteInDB(favorites, false);
}

void FavoritesTest::storeFavorite(const QString& familyName, const QString& displayName, const QByteArray& logo)
{
    auto favorite = std::make_shared<Karvello::Favorite>();
    favorite->setFamilyName(familyName);
    favorite->setDisplayName(displayName);
    favorite->setLogo(logo);
    const std::vector<Karvello::FavoritePtr> favorites{favorite};
    Karvello::Favorite::ChangeFavoriteInDB(favorites, true);
}

} // namespace testing_support::ui
