/*
 * Gives the application list tests their common ground: a phone directory they fill with packages,
 * a started application, and helpers that look into the window. A test calls install first, then
 * openList, which starts the application, clicks through to the list and waits until it has
 * settled. The row, label and selection helpers then search the live window by object name, while
 * shownRows reads the view model. The helpers share the window and the phone directory, so a
 * package added after openList shows up only once the list is refreshed or opened anew.
 */
#include "AppsListFixture.h"

#include "support/ui/ListRows.h"

#include "engine/Databases.h"
#include "platform/packages/PackageId.h"
#include "ui/kit/ViewModelBase.h"

#include <QFile>

#include <SQLiteCpp/Statement.h>

namespace testing_support::ui {

void AppsListTest::SetUp()
{
    AppTest::SetUp();
    // The cache and the list's flags belong to the run of the test, not to the one before.
    QFile::remove(Karvello::dbHelper::dbPath());
    Karvello::Ui::AppsListPageModel::ReloadItemsFromCashe = false;
    Karvello::Ui::AppsListPageModel::RefreshCacheCanceld = false;
    // Session state is held for the whole process, so it is emptied on both sides of a test: here
    // before anything starts, and in TearDown after the base class has finished.
    kit::ViewModelBase::SessionState().clear();
    storeBackupFolder(backups.qpath());
}

void AppsListTest::TearDown()
{
    AppTest::TearDown();
    kit::ViewModelBase::SessionState().clear();
}

QString AppsListTest::install(const QString& name, const QString& displayName, const QString& version,
                              const QString& folder_)
{
    Appx appx;
    appx.name = name;
    appx.displayName = displayName;
    appx.version = version;
    // The folder falls back to the package name. With "Orvane.Zebra" and the folder
    // "Orvane.Zebra.2", the manifest lands in the second folder but the returned family is the
    // same, which is how a test puts a new version in place.
    const std::string folder = (folder_.isEmpty() ? name : folder_).toStdString();
    phone.write("C/Data/Programs/WindowsApps/" + folder + "/AppxManifest.xml", appx.xml());
    const QString family = name + "_" + platform::publisherId(appx.publisher);
    phone.write("C/Data/Users/DefApps/AppData/Local/Packages/" + family.toStdString() + "/LocalState/data.txt", "data");
    return family;
}

void AppsListTest::uninstall(const QString& folder)
{
    // Takes the package folder, not the family name, and leaves the data folder under Packages
    // where it is.
    std::filesystem::remove_all(phone.dir().path() / "C/Data/Programs/WindowsApps" / folder.toStdString());
}

QObject* AppsListTest::selection()
{
    QQuickItem* list = findItem(window, QStringLiteral("appsList"));
    return list ? qvariant_cast<QObject*>(list->property("selection")) : nullptr;
}

int AppsListTest::selectedCount()
{
    QObject* list = selection();
    // -1 means that no list was found, so a test expecting an empty selection (0) cannot pass by
    // accident.
    return list ? list->property("selectedCount").toInt() : -1;
}

void AppsListTest::openList()
{
    start();
    ASSERT_TRUE(showsPage(QStringLiteral("MainPage")));
    click(window, QStringLiteral("bAppsList"));
    ASSERT_TRUE(showsPage(QStringLiteral("AppsListPage")));
    ASSERT_TRUE(waitFor([&] { return settled(); }));
}

bool AppsListTest::settled()
{
    return appsListSettled(window);
}

QQuickItem* AppsListTest::page()
{
    return findItem(window, QStringLiteral("AppsListPage"));
}

Karvello::Ui::AppsListPageModel* AppsListTest::viewModel()
{
    return appsListModel(window);
}

QStringList AppsListTest::shownRows()
{
    // The view model is dereferenced unchecked, so the list page has to be open.
    return groupedRows(*viewModel()->groupsModel(), [](const QModelIndex& index) {
        return index.data(Karvello::Ui::AppsListPageModel::DisplayNameRole).toString();
    });
}

QQuickItem* AppsListTest::row(const QString& displayName, const QString& list)
{
    return findRow(findItem(window, list), displayName);
}

QString AppsListTest::labelOf(const QString& objectName)
{
    QQuickItem* button = findItem(window, objectName);
    return button ? button->property("label").toString() : QString();
}

void AppsListTest::renameInCache(const QString& familyName, const QString& displayName)
{
    SQLite::Database cache = Karvello::dbHelper::newSQLiteConnection();
    SQLite::Statement update(cache, "UPDATE AppInfoCached SET DisplayName = ? WHERE FamilyName = ?");
    update.bind(1, displayName.toStdString());
    update.bind(2, familyName.toStdString());
    // Exactly one changed row is required: the family must already be in the cache, which means
    // the list has been loaded once before.
    ASSERT_EQ(update.exec(), 1);
}

} // namespace testing_support::ui
