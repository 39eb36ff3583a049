// The refresh against the installed packages, opening an application, and leaving during a reload.
#include "AppsListFixture.h"

#include "support/Wait.h"
#include "support/ui/WorkerHold.h"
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

TEST_F(AppsListTest, AGroupEmptiedByARefreshComesBackWithItsHeaderAndJumpKey)
{
    install("Orvane.Zebra", "Zebra");
    install("Orvane.Eclair", "Eclair");
    openList();
    const auto refresh = [&] {
        click(window, "bRefreshCache");
        ASSERT_TRUE(waitFor([&] { return settled(); }));
    };
    // The jump key of a group, looked at in the open jump list; null while it cannot be chosen.
    const auto jumpKey = [&](const QString& key) {
        QObject* jumpList = page()->findChild<QObject*>("jumpList");
        EXPECT_TRUE(jumpList);
        if (!jumpList)
            return static_cast<QQuickItem*>(nullptr);
        click(window, "groupHeader_" + shownRows().value(0).mid(1, 1));
        const bool opened = waitFor([&] { return jumpList->property("opened").toBool(); });
        EXPECT_TRUE(opened);
        if (!opened)
            return static_cast<QQuickItem*>(nullptr);
        QQuickItem* item = findItem(window, "jumpTo_" + key);
        pressKey(window, Qt::Key_Escape);
        EXPECT_TRUE(waitFor([&] { return !jumpList->property("visible").toBool(); }));
        return item;
    };

    uninstall("Orvane.Zebra");
    refresh();
    ASSERT_EQ(shownRows(), QStringList({"[E]", "Eclair"}));
    EXPECT_EQ(jumpKey("Z"), nullptr);

    // The emptied group gets a row again while another empties: the count stays as it was.
    uninstall("Orvane.Eclair");
    install("Orvane.Zulu", "Zulu");
    refresh();
    ASSERT_EQ(shownRows(), QStringList({"[Z]", "Zulu"}));
    EXPECT_TRUE(waitFor([&] { return findItem(window, "groupHeader_Z") != nullptr; }));
    EXPECT_EQ(findItem(window, "groupHeader_E"), nullptr);
    EXPECT_NE(jumpKey("Z"), nullptr);
    EXPECT_EQ(jumpKey("E"), nullptr);

    // And the first group, before the others.
    install("Orvane.Eagle", "Eagle");
    refresh();
    ASSERT_EQ(shownRows(), QStringList({"[E]", "Eagle", "[Z]", "Zulu"}));
    EXPECT_TRUE(waitFor([&] { return findItem(window, "groupHeader_E") != nullptr; }));
    EXPECT_NE(findItem(window, "groupHeader_Z"), nullptr);
    EXPECT_NE(jumpKey("E"), nullptr);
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
    std::optional<QCoro::Task<>> reload;
    {
        // The reload's work waits in the held pool, so the cancel lands before it can come back. The
        // window is hidden meanwhile: painting it would wait for the held pool.
        window->hide();
        WorkerHold workers;
        reload = model.ReloadItems(false);
        model.CancelRefreshCacheCommand()->Execute();
    }
    window->show();
    EXPECT_NO_THROW(testing_support::wait(std::move(*reload)));
    EXPECT_FALSE(model.hasList());
    EXPECT_FALSE(model.IsLoadingItems());
    EXPECT_FALSE(model.IsRefreshingCache());
    EXPECT_EQ(errors, 0);
    kit::setErrorPresenter({});
}

} // namespace testing_support::ui
