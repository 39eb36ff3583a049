// Every command, row and menu entry is reached by Tab and taken by Enter, with the focus frame on the
// row that has the focus.
#include "AppsListFixture.h"

#include "ui/kit/NavigationService.h"

#include <QQuickWindow>

namespace testing_support::ui {

namespace {
// The item of that objectName that holds the keyboard's focus (it, or the control it lies in).
bool focusIn(QQuickWindow* window, const QString& objectName)
{
    for (QQuickItem* item = window->activeFocusItem(); item; item = item->parentItem()) {
        if (item->objectName() == objectName)
            return true;
    }
    return false;
}
} // namespace

class KeyboardTest : public AppsListTest {
protected:
    void SetUp() override
    {
        AppsListTest::SetUp();
        install("Orvane.Eclair", "Eclair");
        install("Orvane.Zebra", "Zebra");
    }
    // Presses Tab until the focus lies in the item of that objectName; fails the test when a whole
    // round of the window's controls does not reach it.
    void tabTo(const QString& objectName)
    {
        for (int i = 0; i < 60 && !focusIn(window, objectName); ++i)
            pressKey(window, Qt::Key_Tab);
        ASSERT_TRUE(focusIn(window, objectName)) << objectName.toStdString();
    }
    void enter() { pressKey(window, Qt::Key_Return); }
    QString current() const { return kit::NavigationService::instance()->CurrentPageType(); }
};

TEST_F(KeyboardTest, TabAndEnterReachEveryPageRowAndCommand)
{
    start();
    ASSERT_TRUE(showsPage("MainPage"));
    tabTo("bAppsList");
    enter();
    ASSERT_TRUE(showsPage("AppsListPage"));
    ASSERT_TRUE(waitFor([&] { return settled(); }));

    // The rows: the first becomes current with its frame, Enter opens it.
    tabTo("listView");
    QQuickItem* first = row("Eclair");
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->property("isCurrent").toBool());
    enter();
    ASSERT_TRUE(showsPage("AppInfoPage"));
    tabTo("BackButton");
    enter();
    ASSERT_TRUE(showsPage("AppsListPage"));

    // A command of the bar, then a row taken into the selection by Enter.
    tabTo("bSelect");
    enter();
    ASSERT_TRUE(waitFor([&] { return findItem(window, "bSelectAll") != nullptr; }));
    tabTo("listView");
    enter();
    EXPECT_EQ(selectedCount(), 1);
    EXPECT_EQ(current(), "AppsListPage");

    // The menu and its entries.
    tabTo("HamburgerButton");
    enter();
    tabTo("FavoritesPageButton");
    enter();
    EXPECT_TRUE(showsPage("FavoritesPage"));
}

} // namespace testing_support::ui
