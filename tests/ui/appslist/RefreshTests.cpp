// The refresh against the installed packages, opening an application, and leaving during a reload.
#include "AppsListFixture.h"

#include "support/Wait.h"
#include "ui/kit/Commands.h"
#include "ui/kit/NavigationService.h"
#include "ui/kit/ViewModelBase.h"

#include <QSignalSpy>
#include <QThreadPool>

namespace testing_support::ui {

TEST_F(AppsListTest, ARefreshEditsTheGroupsInPlace)
{
    install("Orvane.Zebra", "Zebra");
    install("Orvane.Eclair", "Eclair");
    openList();
    QQuickItem* eclair = row("Eclair");
    ASSERT_NE(eclair, nullptr);
    Karvello::Ui::GroupedListModel* model = viewModel()->groupsModel();
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy removals(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserts(model, &QAbstractItemModel::rowsInserted);

    // The same family in a new version under another name, and one more application.
    uninstall("Orvane.Zebra");
    install("Orvane.Zebra", "Quartz", "2.0.0.0", "Orvane.Zebra.2");
    install("Orvane.Alpha", "Alpha");
    click(window, "bRefreshCache");
    ASSERT_TRUE(waitFor([&] { return settled(); }));

    EXPECT_EQ(shownRows(), QStringList({"[A]", "Alpha", "[E]", "Eclair", "[Q]", "Quartz"}));
    // The emptied group stays, for the jump list.
    EXPECT_EQ(model->groupKeys(), QStringList({"A", "E", "Q", "Z"}));
    EXPECT_EQ(viewModel()->AppsCount(), 3);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(removals.count(), 1);
    EXPECT_EQ(inserts.count(), 2);
    EXPECT_EQ(row("Eclair"), eclair);
}

TEST_F(AppsListTest, AClickOpensTheApplicationsPageAndBackKeepsTheList)
{
    install("Orvane.Zebra", "Zebra");
    openList();
    const QString fullName = viewModel()->appAt(0)->FullName();
    Karvello::Ui::AppsListPageModel* model = viewModel();
    click(row("Zebra"));
    ASSERT_TRUE(showsPage("AppInfoPage"));
    EXPECT_EQ(kit::NavigationService::instance()
                  ->currentPage()
                  ->property("viewModel")
                  .value<QObject*>()
                  ->property("displayName"),
              "Zebra");
    EXPECT_TRUE(kit::ViewModelBase::SessionState().contains(fullName));

    pressKey(window, Qt::Key_Escape);
    ASSERT_TRUE(showsPage("AppsListPage"));
    // Back keeps the list it had: no reload, no refresh.
    EXPECT_EQ(viewModel(), model);
    EXPECT_TRUE(settled());
    EXPECT_NE(row("Zebra"), nullptr);
}

TEST_F(AppsListTest, LeavingWhileTheListLoadsEndsTheLoadQuietly)
{
    install("Orvane.Zebra", "Zebra");
    start();
    ASSERT_TRUE(showsPage("MainPage"));
    click(window, "bAppsList");
    // The reload is on its worker now; Back leaves before its result arrives.
    pressKey(window, Qt::Key_Escape);
    ASSERT_TRUE(showsPage("MainPage"));
    QThreadPool::globalInstance()->waitForDone();
    ASSERT_TRUE(waitFor([&] { return findItem(window, "AppsListPage") == nullptr; }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(AppsListTest, ACancelledReloadKeepsWhatTheListHadAndShowsNoError)
{
    int errors = 0;
    kit::setErrorPresenter([&](std::exception_ptr) { ++errors; });
    install("Orvane.Zebra", "Zebra");
    // The application has made its databases.
    start();
    ASSERT_TRUE(showsPage("MainPage"));
    Karvello::Ui::AppsListPageModel model;
    QCoro::Task<> reload = model.ReloadItems(false);
    model.CancelRefreshCacheCommand()->Execute();
    EXPECT_NO_THROW(testing_support::wait(std::move(reload)));
    EXPECT_FALSE(model.hasList());
    EXPECT_FALSE(model.IsLoadingItems());
    EXPECT_FALSE(model.IsRefreshingCache());
    EXPECT_EQ(errors, 0);
    kit::setErrorPresenter({});
}

} // namespace testing_support::ui
