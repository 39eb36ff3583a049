// The application cache from the settings section: rebuilt behind the busy overlay, which can cancel
// it, and cleared.
#include "SettingsFixture.h"

#include "ui/Services/StatusBarService.h"
#include "ui/ViewModels/AppsListPageModel.h"
#include "ui/kit/ModalHost.h"

#include "engine/Databases.h"
#include "platform/packages/PackageId.h"

#include <QFile>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <gtest/gtest.h>

namespace testing_support::ui {
namespace {

using Karvello::Ui::AppsListPageModel;

class SettingsCacheTest : public SettingsPageTest {
protected:
    void SetUp() override
    {
        // The cache belongs to this test, not to the one before.
        QFile::remove(Karvello::dbHelper::dbPath());
        install(QStringLiteral("Orvane.Notes"), QStringLiteral("Orvane Notes"));
        install(QStringLiteral("Orvane.Maps"), QStringLiteral("Orvane Maps"));
        SettingsPageTest::SetUp();
        QObject::connect(kit::ModalHost::instance(), &kit::ModalHost::isModalChanged, &watch, [this] {
            const kit::ModalHost* host = kit::ModalHost::instance();
            overlaySeen = overlaySeen || (host->IsModal() && host->modalContent() == kit::ModalHost::BusyContent);
        });
        // A row of an application that is gone, as an earlier run left it.
        SQLite::Database cache(Karvello::dbHelper::dbPath().toStdString(), SQLite::OPEN_READWRITE,
                               Karvello::dbHelper::BusyTimeoutMs);
        cache.exec("insert into AppInfoCached (DisplayName, FamilyName, FullName, IsLegacyApp, Logo) "
                   "values ('Gone', 'Gone.App_x', 'Gone.App_1.0.0.0_x', 0, x'00')");
        AppsListPageModel::ReloadItemsFromCashe = false;
        openFrom(QStringLiteral("bSettings"));
        ASSERT_TRUE(showsSection(0));
    }

    // A modern application with its data folder, in C:; its family name.
    QString install(const QString& name, const QString& displayName) const
    {
        Appx appx;
        appx.name = name;
        appx.displayName = displayName;
        phone.write("C/Data/Programs/WindowsApps/" + name.toStdString() + "/AppxManifest.xml", appx.xml());
        const QString family = name + "_" + platform::publisherId(appx.publisher);
        phone.write("C/Data/Users/DefApps/AppData/Local/Packages/" + family.toStdString() + "/LocalState/data.txt",
                    "data");
        return family;
    }

    static QStringList cachedNames()
    {
        // The operation under test may be writing: wait for it as the application's own connections do.
        SQLite::Database cache(Karvello::dbHelper::dbPath().toStdString(), SQLite::OPEN_READONLY,
                               Karvello::dbHelper::BusyTimeoutMs);
        SQLite::Statement query(cache, "select DisplayName from AppInfoCached order by DisplayName");
        QStringList names;
        while (query.executeStep())
            names << QString::fromStdString(query.getColumn(0).getString());
        return names;
    }

    bool overlayDown() const { return !kit::ModalHost::instance()->IsModal(); }

    QObject watch;
    bool overlaySeen = false;
    bool indicatorSeen = false;
};

TEST_F(SettingsCacheTest, RebuildingPutsTheInstalledAppsInPlaceOfTheOldRowsBehindTheOverlay)
{
    clickInSection(QStringLiteral("bRebuildCacheData"));
    ASSERT_TRUE(waitFor([&] { return overlaySeen && overlayDown(); }));
    EXPECT_EQ(cachedNames(), QStringList({QStringLiteral("Orvane Maps"), QStringLiteral("Orvane Notes")}));
    EXPECT_TRUE(AppsListPageModel::ReloadItemsFromCashe);
    EXPECT_FALSE(findItem(window, QStringLiteral("dialogCard"))) << "nothing failed";
}

TEST_F(SettingsCacheTest, CancellingTheRebuildFromTheOverlayStopsItBeforeAnyAppIsAdded)
{
    // Another connection holds the cache, so that the rebuild waits at its start until the test lets go.
    SQLite::Database holder(Karvello::dbHelper::dbPath().toStdString(), SQLite::OPEN_READWRITE,
                            Karvello::dbHelper::BusyTimeoutMs);
    holder.exec("begin exclusive");
    clickInSection(QStringLiteral("bRebuildCacheData"));
    QQuickItem* cancel = waitForItem(window, QStringLiteral("bCancel"));
    ASSERT_TRUE(cancel);
    click(cancel);
    holder.exec("rollback");

    ASSERT_TRUE(waitFor([&] { return overlaySeen && overlayDown(); }));
    EXPECT_EQ(cachedNames(), QStringList()) << "emptied, then stopped";
    EXPECT_TRUE(AppsListPageModel::ReloadItemsFromCashe);
    EXPECT_FALSE(findItem(window, QStringLiteral("dialogCard"))) << "a cancellation is no failure";
    // The page is there to use again.
    EXPECT_TRUE(waitForItem(window, QStringLiteral("bRebuildCacheData")));
}

TEST_F(SettingsCacheTest, ClearingEmptiesTheCacheWithTheStatusBarIndicator)
{
    Karvello::Ui::StatusBarService* statusBar = Karvello::Ui::StatusBarService::instance();
    QObject::connect(statusBar, &Karvello::Ui::StatusBarService::changed, &watch,
                     [this, statusBar] { indicatorSeen = indicatorSeen || statusBar->progressVisible(); });
    clickInSection(QStringLiteral("bClearCacheData"));
    ASSERT_TRUE(waitFor([&] { return cachedNames().isEmpty() && indicatorSeen && !statusBar->progressVisible(); }));
    EXPECT_TRUE(AppsListPageModel::ReloadItemsFromCashe);
    EXPECT_FALSE(overlaySeen);
}

} // namespace
} // namespace testing_support::ui
