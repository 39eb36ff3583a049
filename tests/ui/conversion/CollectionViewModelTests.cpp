// The view model of one backup collection: its members loaded by the collection's name; a name no
// collection bears and a description that cannot be read leave it idle, the indicator hidden.
#include "AppFixture.h"

#include "ui/Services/StatusBarService.h"
#include "ui/ViewModels/BackupsCollectionPageViewModel.h"

#include "support/Wait.h"

#include <QSignalSpy>

using namespace testing_support;
using namespace testing_support::ui;
using Karvello::Ui::BackupsCollectionPageViewModel;

namespace {

class CollectionViewModelTest : public AppTest {
protected:
    // The backup folder is stored and filled before start(), so the program finds the collections
    // in place when it comes up.
    void SetUp() override
    {
        AppTest::SetUp();
        storeBackupFolder(backups.qpath());
        // The folder is called "Weekly" but the description says "Weekly: all". The two differ so
        // that a test can tell which of them a value was taken from.
        backups.write("_AppsBackupCollection/Weekly/AppsInfo.txt", R"({
  "Name": "Weekly: all",
  "DeviceModel": null,
  "DeviceName": "Marta's phone",
  "DateTimeUTC": "2020-01-05T10:00:00Z",
  "Apps": [
    {"FullName": "Alpha.App_1.0.0.0_arm__aaaaaaaaaaaaa", "DisplayName": "Alpha", "FamilyName": "Alpha.App_aaaaaaaaaaaaa", "Logo": null},
    {"FullName": "Beta.App_1.0.0.0_arm__bbbbbbbbbbbbb", "DisplayName": "Beta", "FamilyName": "Beta.App_bbbbbbbbbbbbb", "Logo": null}
  ]
})");
        // The text breaks off inside the list of applications, so it is not valid JSON and loading
        // it must fail.
        backups.write("_AppsBackupCollection/Broken/AppsInfo.txt", R"({"Name": "Broken", "Apps": [)");
        // A folder without AppsInfo.txt, which counts as no collection and not as an error.
        backups.mkdir("_AppsBackupCollection/Unfinished");
        start();
    }

    // Reads the names through the model's role, as a view would, in the order of the rows.
    static QStringList names(const BackupsCollectionPageViewModel& model)
    {
        QStringList shown;
        QAbstractItemModel* rows = model.backupsModel();
        for (int row = 0; row < rows->rowCount(); ++row)
            shown << rows->index(row, 0).data(BackupsCollectionPageViewModel::DisplayNameRole).toString();
        return shown;
    }

    TempDir backups;
};

} // namespace

TEST_F(CollectionViewModelTest, LoadsTheMembersOfTheNamedCollection)
{
    BackupsCollectionPageViewModel model;
    // Connected before the first refresh, so that no change of the flag is missed.
    QSignalSpy refreshing(&model, &BackupsCollectionPageViewModel::IsRefreshingChanged);
    // The collection is found by its folder name, while Name() below gives the name written in the
    // description.
    model.setBackupName(QStringLiteral("Weekly"));
    testing_support::wait(model.Refresh());
    EXPECT_EQ(names(model), QStringList({"Alpha", "Beta"}));
    ASSERT_TRUE(model.AppsBackupCollection());
    EXPECT_EQ(model.AppsBackupCollection()->Name(), "Weekly: all");
    // One change when the refresh begins and one when it ends. More would make the indicator
    // flicker, and a single one would leave it on.
    EXPECT_EQ(refreshing.count(), 2);
    EXPECT_FALSE(model.IsRefreshing());
    EXPECT_FALSE(Karvello::Ui::StatusBarService::instance()->progressVisible());
}

TEST_F(CollectionViewModelTest, WhatNoCollectionHoldsShowsNoMembersAndLeavesItIdle)
{
    struct Case {
        const char* name;
        QString backupName;
        // True when Refresh must end in a platform::Error. The other names find nothing, which is
        // an ordinary result.
        bool fails;
    };
    const Case cases[] = {
        {"no such collection", "Monthly", false},
        {"a folder without a description", "Unfinished", false},
        {"a name that climbs out", "../Weekly", false},
        {"a description that does not read", "Broken", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BackupsCollectionPageViewModel model;
        model.setBackupName(c.backupName);
        // The error comes out of the wait on the refresh. The checks below hold for both endings,
        // so a failed load must also put the flag and the indicator back.
        if (c.fails)
            EXPECT_THROW(testing_support::wait(model.Refresh()), platform::Error);
        else
            EXPECT_NO_THROW(testing_support::wait(model.Refresh()));
        EXPECT_TRUE(names(model).isEmpty());
        EXPECT_FALSE(model.AppsBackupCollection());
        EXPECT_FALSE(model.IsRefreshing());
        EXPECT_FALSE(Karvello::Ui::StatusBarService::instance()->progressVisible());
    }
    // A loaded collection gives way to nothing when the name then finds none.
    BackupsCollectionPageViewModel model;
    // The same model is used for both names; a new one would be empty from the start and could not
    // show that the old members are dropped.
    model.setBackupName(QStringLiteral("Weekly"));
    testing_support::wait(model.Refresh());
    model.setBackupName(QStringLiteral("Monthly"));
    testing_support::wait(model.Refresh());
    EXPECT_TRUE(names(model).isEmpty());
    EXPECT_FALSE(model.AppsBackupCollection());
}

TEST_F(CollectionViewModelTest, AnEmptyNameLoadsNothing)
{
    BackupsCollectionPageViewModel model;
    QSignalSpy refreshing(&model, &BackupsCollectionPageViewModel::IsRefreshingChanged);
    // No name has been set. Refresh must return before it touches the flag, hence no change at all
    // instead of the usual two.
    testing_support::wait(model.Refresh());
    EXPECT_EQ(refreshing.count(), 0);
    EXPECT_TRUE(names(model).isEmpty());
}
