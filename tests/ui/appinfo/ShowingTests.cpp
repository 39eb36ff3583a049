// What the page shows of an application: its information, its size and its backups, own ones and
// collection members, and that what a refresh brings lands only on the page of its own run.
#include "AppInfoFixture.h"

#include "ui/Services/DialogService.h"
#include "ui/Services/StatusBarService.h"
#include "ui/kit/Commands.h"
#include "ui/kit/NavigationService.h"

#include "engine/AppInformation.h"
#include "engine/Packages.h"
#include "engine/collections/AppsBackupCollection.h"
#include "platform/Dispatcher.h"
#include "support/Wait.h"
#include "support/ui/WorkerHold.h"

#include <gtest/gtest.h>

namespace testing_support::ui {
namespace {

class ShowingTest : public AppInfoTest {
protected:
    void singleFile(const QString& name, const QString& iso)
    {
        writeZip(notesBackups() / (name + ".zip").toStdString(),
                 {{QStringLiteral("AppData/LocalState/notes.txt"), "notes"},
                  {QStringLiteral("AppInfo.txt"), notesDescription(name, iso)}});
    }
    void folderBackup(const QString& name, const QString& iso)
    {
        home.write(notesBackups() / name.toStdString() / "AppInfo.txt", notesDescription(name, iso));
        writeZip(notesBackups() / name.toStdString() / "AppData.zip", {{QStringLiteral("LocalState/notes.txt"), "n"}});
    }
    // A collection of notes and weather made by the engine, as a collection backup run makes it.
    void collection(const QString& name)
    {
        std::vector<std::shared_ptr<Karvello::AppInfoCached>> apps;
        for (const QString& fullName : {notesFullName, weatherFullName})
            apps.push_back(
                Karvello::KarvelloHelper::GetAppInfoCached(*Karvello::KarvelloHelper::GetPackageByFullName(fullName)));
        const auto result = testing_support::wait(Karvello::AppsBackupCollection::CreatBackup(
            platform::StorageFolder::fromPath(QString::fromStdString(backups().string())), apps, name,
            platform::CompressionLevel::NoCompression, {}, true, {}));
        ASSERT_TRUE(result && result->Success);
    }
    QString text(const char* objectName) const
    {
        QQuickItem* item = findItem(window, QString::fromLatin1(objectName));
        return item ? item->property("text").toString() : QStringLiteral("<missing>");
    }
};

TEST_F(ShowingTest, ShowsTheApplicationAndItsBackupsNewestFirst)
{
    singleFile(QStringLiteral("Old"), QStringLiteral("2019-05-05T10:00:00Z"));
    folderBackup(QStringLiteral("Middle"), QStringLiteral("2020-01-02T10:00:00Z"));
    singleFile(QStringLiteral("New"), QStringLiteral("2021-03-03T10:00:00Z"));
    collection(QStringLiteral("Weekly"));
    open(notesFullName);

    EXPECT_EQ(text("APPName"), QStringLiteral("Orvane Notes"));
    EXPECT_EQ(text("APPPublisherName"), QStringLiteral("Orvane Labs"));
    EXPECT_EQ(text("APPVersion"), QStringLiteral("1.0.0.0"));
    EXPECT_EQ(text("APPID"), notesFamily);
    // notes.txt, photo.bin and settings.dat.
    EXPECT_EQ(text("APPDataSize"), QStringLiteral("30 bytes"));
    // The collection, made just now, is the newest.
    EXPECT_EQ(rows(), (QStringList{"Weekly", "New", "Middle", "Old"}));
    EXPECT_TRUE(viewModel()->backups()->at(0)->IsMinAppBackupInfo());
    EXPECT_FALSE(findItem(window, QStringLiteral("tbNoBackups")));

    click(window, QStringLiteral("bShowDetails"));
    EXPECT_EQ(text("APPInstalledLocation"), notesLocation);
    EXPECT_EQ(text("APPDataLocation"), notesData);
}

TEST_F(ShowingTest, ListsCollectionMembersOfAnApplicationWithoutAFolderOfItsOwn)
{
    collection(QStringLiteral("Weekly"));
    ASSERT_FALSE(std::filesystem::exists(backups() / weatherGuid.toStdString()));
    open(weatherFullName);
    EXPECT_EQ(rows(), QStringList{"Weekly"});
}

TEST_F(ShowingTest, AnUnreadableBackupIsReportedOnceAndTheGoodOnesStay)
{
    singleFile(QStringLiteral("Good"), QStringLiteral("2019-05-05T10:00:00Z"));
    home.write(notesBackups() / "Broken.zip", "not an archive");
    collection(QStringLiteral("Weekly"));
    const std::optional<platform::Package> package = Karvello::KarvelloHelper::GetPackageByFullName(notesFullName);
    testing_support::wait(
        AppInfoPageModel::NavigateToAppInfoPage(Karvello::KarvelloHelper::GetAppInfoCached(*package)));
    ASSERT_TRUE(showsPage(QStringLiteral("AppInfoPage")));
    const QString shown = answerDialog(0);
    // In the person's words, and which file it is.
    EXPECT_TRUE(shown.startsWith(localized("Error_Corrupt"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Broken.zip"))) << shown.toStdString();
    waitUntilIdle();
    EXPECT_EQ(rows(), (QStringList{"Weekly", "Good"}));
    EXPECT_FALSE(Karvello::Ui::DialogService::instance()->current()) << "one message only";
}

TEST_F(ShowingTest, NoBackupsIsSaid)
{
    open(notesFullName);
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(waitForItem(window, QStringLiteral("tbNoBackups")));
}

// The page opened again for another application while the first one's backups are being listed:
// nothing of the first run reaches the page, which shows the application opened last.
TEST_F(ShowingTest, ResultsOfAnEarlierRunDoNotLand)
{
    for (const QString& name : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
        singleFile(name, QStringLiteral("2019-05-05T10:00:00Z"));
    collection(QStringLiteral("Weekly"));
    open(notesFullName);
    AppInfoPageModel* vm = viewModel();
    ASSERT_EQ(rows().size(), 4);

    bool switched = false;
    QObject::connect(vm, &AppInfoPageModel::IsRefreshingBackupsChanged, vm, [&] {
        if (!vm->IsRefreshingBackups() || switched || vm->familyName() != notesFamily)
            return;
        switched = true;
        // Queued behind the listing's start, before any of its results.
        platform::Dispatcher::post(
            [vm] { kit::startCommand(vm->OnNavigatedToAsync(weatherFullName, kit::Navigation::New, {})); });
    });
    vm->RefreshBackupsCommand()->Execute();
    ASSERT_TRUE(waitFor([&] { return switched; }));
    waitUntilIdle();
    // Let anything still on its way arrive.
    testing_support::wait(platform::Dispatcher::runOnInterfaceThread([] {}));
    EXPECT_EQ(vm->familyName(), weatherName);
    EXPECT_EQ(rows(), QStringList{"Weekly"});
    for (const Karvello::AppBackupInfoPtr& backup : vm->backups()->items())
        EXPECT_EQ(backup->FamilyName().compare(weatherName, Qt::CaseInsensitive), 0);
}

// A refresh that another has replaced leaves the status bar's indicator to that one: it shows until
// the refresh still current has ended.
TEST_F(ShowingTest, ASupersededRefreshLeavesTheIndicatorToItsSuccessor)
{
    open(notesFullName);
    waitUntilIdle();
    AppInfoPageModel* vm = viewModel();
    Karvello::Ui::StatusBarService* bar = Karvello::Ui::StatusBarService::instance();
    std::optional<QCoro::Task<>> first;
    std::optional<QCoro::Task<>> second;
    {
        // The first refresh's lookup ends on its worker before the second refresh starts, and comes
        // back to the first only after it; the second's waits in the held pool. The window is hidden
        // meanwhile: painting it would wait for the held pool.
        window->hide();
        WorkerHold workers;
        first = vm->RefreshInfo();
        workers.passOne(false);
        second = vm->RefreshInfo();
        testing_support::wait(std::move(*first));
        EXPECT_TRUE(bar->progressVisible()) << "the replaced refresh took the indicator down";
    }
    window->show();
    testing_support::wait(std::move(*second));
    waitUntilIdle();
    EXPECT_FALSE(bar->progressVisible());
    EXPECT_EQ(vm->familyName(), notesFamily);
}

TEST_F(ShowingTest, LeavingForwardsDuringALookupTakesItsIndicatorDown)
{
    open(notesFullName);
    waitUntilIdle();
    AppInfoPageModel* vm = viewModel();
    Karvello::Ui::StatusBarService* bar = Karvello::Ui::StatusBarService::instance();
    std::optional<QCoro::Task<>> refresh;
    {
        // The lookup waits in the held pool while the page is left for the settings; the window is
        // hidden meanwhile, as painting it would wait for the held pool.
        window->hide();
        WorkerHold workers;
        refresh = vm->RefreshInfo();
        ASSERT_TRUE(bar->progressVisible());
        ASSERT_TRUE(testing_support::wait(
            kit::NavigationService::instance()->NavigateAsync(QStringLiteral("SettingsPage"), QStringLiteral("0"))));
        EXPECT_FALSE(bar->progressVisible()) << "the stopped lookup left its indicator up";
    }
    window->show();
    testing_support::wait(std::move(*refresh));
    EXPECT_FALSE(bar->progressVisible());
    ASSERT_TRUE(showsPage(QStringLiteral("SettingsPage")));
}

TEST_F(ShowingTest, LeavingWithBackForgetsTheApplication)
{
    singleFile(QStringLiteral("a"), QStringLiteral("2019-05-05T10:00:00Z"));
    open(notesFullName);
    QPointer<AppInfoPageModel> vm = viewModel();
    ASSERT_TRUE(Karvello::Ui::AppInfoPageModel::SessionState().contains(notesFullName));
    click(findItem(kit::NavigationService::instance()->currentPage(), QStringLiteral("BackButton")));
    ASSERT_TRUE(showsPage(QStringLiteral("MainPage")));
    EXPECT_FALSE(Karvello::Ui::AppInfoPageModel::SessionState().contains(notesFullName));
    if (vm)
        EXPECT_EQ(vm->backups()->count(), 0);
}

// Opened by family name, as the favourites open a page, for a package that is not there: the message
// names what was looked for.
TEST_F(ShowingTest, AMissingPackageIsNamedByWhatWasLookedFor)
{
    const QString family = QStringLiteral("Orvane.Missing_19dac5m78p6ew");
    kit::startCommand(AppInfoPageModel::NavigateToAppInfoPage(family));
    ASSERT_TRUE(showsPage(QStringLiteral("AppInfoPage")));
    const QString message = answerDialog(0);
    EXPECT_TRUE(message.contains(QStringLiteral("Cannot find the app ") + family + QStringLiteral(".")))
        << message.toStdString();
}

// The page is kept between visits: one application's scroll position is not the next one's.
TEST_F(ShowingTest, AnotherApplicationStartsAtTheTop)
{
    for (const QString& name : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")})
        singleFile(name, QStringLiteral("2019-05-05T10:00:00Z"));
    open(notesFullName);
    QQuickItem* flickable = findItem(window, QStringLiteral("mainLayout"));
    ASSERT_TRUE(flickable);
    const double bottom = flickable->property("contentHeight").toDouble() - flickable->height();
    ASSERT_GT(bottom, 0);
    flickable->setProperty("contentY", bottom);
    click(findItem(kit::NavigationService::instance()->currentPage(), QStringLiteral("BackButton")));
    ASSERT_TRUE(showsPage(QStringLiteral("MainPage")));
    open(weatherFullName);
    EXPECT_EQ(findItem(window, QStringLiteral("mainLayout"))->property("contentY").toDouble(), 0);
}

} // namespace
} // namespace testing_support::ui
