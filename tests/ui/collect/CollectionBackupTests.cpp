// Backing a selection of the application list up into one collection, through the page's buttons
// and dialogs: the archive and description on disk, the members on an application's page, the
// question before a collection is replaced, the cancel button and the toasts of a run that saved
// nothing.
#include "CollectFixture.h"

#include "support/ui/WorkerHold.h"

#include "engine/favorites/Favorite.h"
#include "ui/ViewModels/AppsListPageModel.h"
#include "ui/kit/ModalHost.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace testing_support::ui {
namespace {

// The toast shows the line break of its text as one line feed.
const QString bothSaved = QStringLiteral("\n2 of 2 apps data have been backed up with no exceptions");

TEST_F(CollectTest, TwoSelectedApplicationsGoIntoOneCollectionListedOnTheirPages)
{
    const std::map<std::string, QByteArray> original = tree(notesDataPath());
    openList();
    click(window, QStringLiteral("bSelect"));
    // Nothing selected yet: the button is there but off.
    EXPECT_EQ(findItem(window, QStringLiteral("bBackupSelected")), nullptr);
    click(row(notesName));
    click(row(weatherDisplayName));
    OverlayRecorder overlay;
    const int toasts = toastsShown;
    click(window, QStringLiteral("bBackupSelected"));

    QQuickItem* box = waitForItem(window, QStringLiteral("tbEdit"));
    ASSERT_TRUE(box);
    const QString proposed = box->property("text").toString();
    EXPECT_TRUE(
        QRegularExpression(R"(^BackupCollection - \d{4}-\d\d-\d\d \d\d\.\d\d\.\d\d$)").match(proposed).hasMatch())
        << proposed.toStdString();
    enterName(QStringLiteral("Holiday"));
    EXPECT_EQ(toastAfterRun(toasts), localized("OperationFinished") + bothSaved);
    EXPECT_EQ(lastSymbol(), QStringLiteral("ok"));

    // The engine's reports, with the bar, then its last step, which cannot be cancelled.
    const QStringList& shown = overlay.shown();
    EXPECT_TRUE(shown.contains(R"((1/2) Backing up data of : "Orvane Notes" | 0 | cancel)"))
        << shown.join('\n').toStdString();
    EXPECT_TRUE(shown.contains(R"((2/2) Backing up data of : "Tarnwick Weather" | 0.5 | cancel)"))
        << shown.join('\n').toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Saving backup info... | ring"))) << shown.join('\n').toStdString();

    // The archive reads with another reader.
    const std::filesystem::path folder = collections() / "Holiday";
    const QStringList entries = zipEntries(folder / "AppsData.zip");
    for (const QString& entry : {notesFamily + "/LocalState/notes.txt", notesFamily + "/LocalState/deep/er/photo.bin",
                                 notesFamily + "/Settings/settings.dat", notesFamily + "/TempState/",
                                 weatherGuid + "/IsolatedStore/cities.xml"})
        EXPECT_TRUE(entries.contains(entry)) << entry.toStdString() << "\n" << entries.join('\n').toStdString();
    EXPECT_EQ(members(QStringLiteral("Holiday")), (QStringList{notesFamily, weatherName}));

    // Back leaves multi-selection; a row then opens its page, which lists the member.
    pressKey(window, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !findItem(window, QStringLiteral("bSelectAll")); }));
    click(row(notesName));
    ASSERT_TRUE(showsPage(QStringLiteral("AppInfoPage")));
    waitUntilIdle();
    EXPECT_EQ(rows(), QStringList{QStringLiteral("Holiday")});

    // Restored from there, the member gives back its application's data and nothing else.
    phone.write(onPhone(notesData) / "LocalState/notes.txt", "changed after the collection");
    phone.write(onPhone(notesData) / "LocalState/new.txt", "made after the collection");
    clickInRow(QStringLiteral("Holiday"), QStringLiteral("bRestoreBackup"));
    answerDialog(0);
    waitUntilIdle();
    EXPECT_EQ(tree(notesDataPath()), original);
}

TEST_F(CollectTest, ACollectionOfTheSameNameIsReplacedOnlyWhenConfirmed)
{
    openList();
    selectAndBackUp({notesName});
    int toasts = toastsShown;
    enterName(QStringLiteral("Trip"));
    toastAfterRun(toasts);
    ASSERT_EQ(members(QStringLiteral("Trip")), QStringList{notesFamily});
    const auto before = tree(collections());

    // The same name in other letters asks; No changes nothing and shows nothing.
    click(row(weatherDisplayName));
    toasts = toastsShown;
    clickCommand(QStringLiteral("bBackupSelected"));
    enterName(QStringLiteral("TRIP"));
    EXPECT_TRUE(answerDialog(1).contains(QStringLiteral("TRIP")));
    ASSERT_TRUE(waitFor([&] { return !kit::ModalHost::instance()->IsModal(); }));
    EXPECT_EQ(toastsShown, toasts);
    EXPECT_EQ(tree(collections()), before);

    clickCommand(QStringLiteral("bBackupSelected"));
    enterName(QStringLiteral("Trip"));
    answerDialog(0);
    EXPECT_EQ(toastAfterRun(toasts), localized("OperationFinished") + bothSaved);
    EXPECT_EQ(members(QStringLiteral("Trip")), (QStringList{notesFamily, weatherName}));
}

TEST_F(CollectTest, CancelledBeforeAnythingIsSavedKeepsTheOlderCollection)
{
    openList();
    selectAndBackUp({notesName});
    int toasts = toastsShown;
    enterName(QStringLiteral("Trip"));
    toastAfterRun(toasts);
    const auto before = tree(collections());

    click(row(weatherDisplayName));
    clickCommand(QStringLiteral("bBackupSelected"));
    enterName(QStringLiteral("Trip"));
    ASSERT_TRUE(waitForItem(window, QStringLiteral("dialogCard")));
    OverlayRecorder overlay;
    // The first report reaches the overlay before the first data folder's lookup has come back: the
    // cancel button is pressed right then.
    bool pressed = false;
    overlay.onSubText([&](const QString& subText) {
        if (!subText.startsWith(QStringLiteral("(1/2)")))
            return false;
        QQuickItem* panel = findItem(window, QStringLiteral("spM"));
        EXPECT_TRUE(panel);
        if (!panel)
            return true;
        panel->ensurePolished();
        QQuickItem* cancel = findItem(panel, QStringLiteral("bCancel"));
        EXPECT_TRUE(cancel);
        if (cancel)
            clickNow(cancel);
        pressed = true;
        return true;
    });
    toasts = toastsShown;
    {
        // The engine's steps on the worker run one at a time, each only once its caller waits for it:
        // the lock, the collection's folder, then the lookup, which cannot come back before the report
        // posted ahead of it. The window is hidden meanwhile: painting it would wait for the held pool.
        window->hide();
        WorkerHold workers;
        answerDialog(0);
        EXPECT_TRUE(waitFor([&] {
            if (!pressed)
                workers.passOne();
            return pressed;
        }));
    }
    window->show();

    EXPECT_EQ(toastAfterRun(toasts), localized("OperationCanceled") + "\n0 of 2 apps data have been backed up.");
    EXPECT_EQ(lastSymbol(), QStringLiteral("error"));
    EXPECT_EQ(tree(collections()), before);
    EXPECT_EQ(namesIn(collections()), std::set<std::string>{"Trip"});
    // Once pressed, the overlay says so and offers no second cancel.
    const QStringList& shown = overlay.shown();
    const qsizetype canceling = shown.indexOf(QStringLiteral("Canceling... | ring"));
    ASSERT_GE(canceling, 0) << shown.join('\n').toStdString();
    for (qsizetype i = canceling; i < shown.size(); ++i)
        EXPECT_FALSE(shown[i].endsWith(QStringLiteral("cancel"))) << shown.join('\n').toStdString();
}

TEST_F(CollectTest, ARunThatSavesNothingEndsWithAnErrorToast)
{
    openList();
    // The data folders went after the list was read.
    std::filesystem::remove_all(notesDataPath());
    std::filesystem::remove_all(phone.dir().path() / onPhone(weatherData));
    selectAndBackUp({notesName, weatherDisplayName});
    int toasts = toastsShown;
    enterName(QStringLiteral("Empty"));
    EXPECT_EQ(
        toastAfterRun(toasts),
        localized("OperationFinished") +
            QStringLiteral("\n0 of 2 apps data have been backed up. See 'Backup Report - ****.txt' for more info"));
    EXPECT_EQ(lastSymbol(), QStringLiteral("error"));
    EXPECT_TRUE(members(QStringLiteral("Empty")).isEmpty());

    // No folder for collections can be made: the engine gives no result.
    std::filesystem::remove_all(collections());
    {
        QFile inTheWay(QString::fromStdString(collections().string()));
        ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
    }
    toasts = toastsShown;
    clickCommand(QStringLiteral("bBackupSelected"));
    enterName(QStringLiteral("Blocked"));
    EXPECT_EQ(toastAfterRun(toasts), localized("NothingHasBeenBackedUp"));
    EXPECT_EQ(lastSymbol(), QStringLiteral("error"));
}

TEST_F(CollectTest, StartingABackupCancelsARunningRefreshOfTheList)
{
    openList();
    click(window, QStringLiteral("bSelect"));
    click(row(notesName));
    QQuickItem* button = waitForItem(window, QStringLiteral("bBackupSelected"));
    ASSERT_TRUE(button);
    // The refresh has not come back from its first wait when the button is pressed.
    listModel()->RefreshCacheCommand()->Execute();
    ASSERT_TRUE(listModel()->IsRefreshingCache());
    click(button);
    ASSERT_TRUE(waitForItem(window, QStringLiteral("tbEdit")));
    EXPECT_TRUE(waitFor([&] { return !listModel()->IsRefreshingCache(); }));
    EXPECT_TRUE(Karvello::Ui::AppsListPageModel::RefreshCacheCanceld);
    pressKey(window, Qt::Key_Escape);
}

TEST_F(CollectTest, TheFavouritesPageBacksUpItsInstalledSelectedFavourites)
{
    for (const auto& [family, name] :
         {std::pair{notesFamily, notesName}, {QStringLiteral("Orvane.Gone_19dac5m78p6ew"), QStringLiteral("Gone")}}) {
        auto favorite = std::make_shared<Karvello::Favorite>();
        favorite->setFamilyName(family);
        favorite->setDisplayName(name);
        Karvello::Favorite::ChangeFavoriteInDB(std::vector<Karvello::FavoritePtr>{favorite}, true);
    }
    if (!findItem(window, QStringLiteral("FavoritesPageButton")))
        click(window, QStringLiteral("HamburgerButton"));
    click(window, QStringLiteral("FavoritesPageButton"));
    ASSERT_TRUE(showsPage(QStringLiteral("FavoritesPage")));
    ASSERT_TRUE(waitFor([&] { return row(notesName) && row(QStringLiteral("Gone")); }));

    // The favourite that is not installed is left out of the run and of its counts.
    selectAndBackUp({notesName, QStringLiteral("Gone")});
    const int toasts = toastsShown;
    enterName(QStringLiteral("Favourites"));
    EXPECT_EQ(toastAfterRun(toasts), localized("OperationFinished") +
                                         QStringLiteral("\n1 of 1 apps data have been backed up with no exceptions") +
                                         QStringLiteral("\n1 favourite is not installed and was left out."));
    EXPECT_EQ(members(QStringLiteral("Favourites")), QStringList{notesFamily});
}

} // namespace
} // namespace testing_support::ui
