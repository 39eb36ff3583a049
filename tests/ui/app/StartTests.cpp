// Starting the application: the welcome page until a backup folder is chosen, the main page after.
#include "AppFixture.h"

#include "engine/Databases.h"
#include "library/culture/CultureHelper.h"
#include "platform/PhonePaths.h"
#include "ui/SettingsService.h"
#include "ui/kit/ModalHost.h"
#include "ui/kit/NavigationService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace testing_support::ui {
namespace {

class StartTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        QObject::connect(kit::ModalHost::instance(), &kit::ModalHost::isModalChanged, &watch, [this] {
            const kit::ModalHost* host = kit::ModalHost::instance();
            overlaySeen = overlaySeen || (host->IsModal() && host->modalContent() == kit::ModalHost::BusyContent);
        });
    }

    // The cache goes, as on a first start or after the user deleted it.
    static void removeCache() { QFile::remove(Karvello::dbHelper::dbPath()); }

    QObject watch;
    bool overlaySeen = false;
};

TEST_F(StartTest, AChosenFolderGetsTheFavouritesAndTheNextStartGoesStraightToTheMainPage)
{
    const QString folder = home.qpath("Backups");
    home.mkdir("Backups");
    pickers.answer = [&] { return folder; };

    start();
    ASSERT_TRUE(showsPage(QStringLiteral("WelcomePage")));
    EXPECT_FALSE(app->splashVisible());
    EXPECT_FALSE(findItem(window, QStringLiteral("HamburgerButton"))) << "the welcome page is full screen";
    click(window, QStringLiteral("bSelectBackupFolder"));
    ASSERT_TRUE(showsPage(QStringLiteral("MainPage")));
    EXPECT_EQ(pickers.calls, 1);
    EXPECT_EQ(pickers.lastStartLocation, platform::PickerLocationId::Desktop);
    EXPECT_EQ(Karvello::Ui::SettingsService::Instance().BackupFolder(), folder);
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/Favorites.db")));
    EXPECT_TRUE(findItem(window, QStringLiteral("HamburgerButton"))) << "the main page has the menu";
    stop();

    QStringList shown;
    QObject watch;
    QObject::connect(kit::NavigationService::instance(), &kit::NavigationService::currentPageChanged, &watch,
                     [&] { shown << kit::NavigationService::instance()->CurrentPageType(); });
    start();
    ASSERT_TRUE(showsPage(QStringLiteral("MainPage")));
    shown.removeAll(QString());
    EXPECT_EQ(shown, QStringList{QStringLiteral("MainPage")});
    EXPECT_EQ(pickers.calls, 1);
}

TEST_F(StartTest, CancellingThePickerKeepsTheWelcomePageWithItsButton)
{
    start();
    ASSERT_TRUE(showsPage(QStringLiteral("WelcomePage")));
    click(window, QStringLiteral("bSelectBackupFolder"));
    ASSERT_TRUE(waitFor([&] { return pickers.calls == 1; }));
    EXPECT_TRUE(waitForItem(window, QStringLiteral("bSelectBackupFolder")));
    EXPECT_EQ(kit::NavigationService::instance()->CurrentPageType(), QStringLiteral("WelcomePage"));
    EXPECT_EQ(Karvello::Ui::SettingsService::Instance().BackupFolder(), QString());
    EXPECT_FALSE(findItem(window, QStringLiteral("tbMissingFolder"))) << "a first start has no folder to miss";
}

// A folder inside the phone's data roots, or an application's own folder in a backup folder, cannot
// hold the backups: the welcome page says why, stores nothing and offers its button again.
TEST_F(StartTest, AFolderThatCannotHoldBackupsIsRefusedWithTheReason)
{
    const std::filesystem::path appData =
        platform::phoneRoot() / "C/Data/Users/DefApps/AppData/Local/Packages/Orvane.Else_19dac5m78p6ew";
    const std::filesystem::path appFolder = home.path() / "Backups" / "Orvane.Else_19dac5m78p6ew";
    std::filesystem::create_directories(appData);
    std::filesystem::create_directories(appFolder);
    const struct {
        std::filesystem::path folder;
        const char* reason;
    } cases[] = {{appData, "BackupFolder_InsideAppData"}, {appFolder, "BackupFolder_InsideAppBackups"}};
    start();
    ASSERT_TRUE(showsPage(QStringLiteral("WelcomePage")));
    for (const auto& [folder, reason] : cases) {
        SCOPED_TRACE(folder.string());
        pickers.answer = [&] { return QString::fromStdString(folder.string()); };
        const std::size_t shown = dialogs.messages.size();
        click(window, QStringLiteral("bSelectBackupFolder"));
        ASSERT_TRUE(waitFor([&] { return dialogs.messages.size() == shown + 1; }));
        EXPECT_EQ(dialogs.messages.back().content,
                  OrvHelper::CultureHelper::getLocalizedString(QString::fromLatin1(reason)));
        EXPECT_EQ(dialogs.messages.back().title,
                  OrvHelper::CultureHelper::getLocalizedString(QStringLiteral("BackupFolderRefused")));
        EXPECT_TRUE(waitForItem(window, QStringLiteral("bSelectBackupFolder"))) << "usable again";
        EXPECT_EQ(kit::NavigationService::instance()->CurrentPageType(), QStringLiteral("WelcomePage"));
        EXPECT_EQ(Karvello::Ui::SettingsService::Instance().BackupFolder(), QString());
        EXPECT_FALSE(std::filesystem::exists(folder / "Favorites.db"));
    }
    pickers.answer = [&] { return home.qpath("Backups"); };
    click(window, QStringLiteral("bSelectBackupFolder"));
    ASSERT_TRUE(showsPage(QStringLiteral("MainPage")));
    EXPECT_EQ(Karvello::Ui::SettingsService::Instance().BackupFolder(), home.qpath("Backups"));
}

TEST_F(StartTest, AStoredFolderThatIsGoneLeadsToTheWelcomePage)
{
    home.mkdir("Backups");
    storeBackupFolder(home.qpath("Backups"));
    QDir(home.qpath("Backups")).removeRecursively();

    start();
    ASSERT_TRUE(showsPage(QStringLiteral("WelcomePage")));
    EXPECT_EQ(Karvello::Ui::SettingsService::Instance().BackupFolder(), home.qpath("Backups"));
    // The page names the folder and says that it cannot be opened.
    const QQuickItem* note = waitForItem(window, QStringLiteral("tbMissingFolder"));
    ASSERT_TRUE(note);
    EXPECT_EQ(note->property("text").toString(),
              OrvHelper::CultureHelper::GetLocalizedString(QStringLiteral("WelcomePage_FolderMissing"), {},
                                                           {home.qpath("Backups")}));
}

TEST_F(StartTest, TheDatabasesAreMadeBehindTheOverlayOnlyWhenTheyNeedIt)
{
    home.mkdir("Backups");
    storeBackupFolder(home.qpath("Backups"));
    removeCache();

    start();
    ASSERT_TRUE(showsPage(QStringLiteral("MainPage")));
    EXPECT_TRUE(overlaySeen);
    EXPECT_FALSE(kit::ModalHost::instance()->IsModal());
    EXPECT_TRUE(QFileInfo::exists(Karvello::dbHelper::dbPath()));
    EXPECT_TRUE(QFileInfo::exists(home.qpath("Backups/Favorites.db")));
    stop();

    overlaySeen = false;
    start();
    ASSERT_TRUE(showsPage(QStringLiteral("MainPage")));
    EXPECT_FALSE(overlaySeen);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(StartTest, ADamagedFavouritesDatabaseIsReportedLeftAloneAndTheStartGoesOn)
{
    const QByteArray damaged(4096, 'x');
    home.write("Backups/Favorites.db", damaged);
    storeBackupFolder(home.qpath("Backups"));
    removeCache();

    start();
    ASSERT_TRUE(showsPage(QStringLiteral("MainPage")));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages.front().content,
              localized("Error_FavoritesDamaged") + "\n\n" + home.qpath("Backups/Favorites.db"));
    EXPECT_EQ(home.read("Backups/Favorites.db"), damaged);
    EXPECT_FALSE(kit::ModalHost::instance()->IsModal());
}

} // namespace
} // namespace testing_support::ui
