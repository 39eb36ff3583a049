// The star of a row and of the selection, kept in the favourites and shown again after a restart.
#include "AppsListFixture.h"

#include "ui/Views/Shell.h"
#include "ui/kit/HamburgerMenu.h"
#include "ui/kit/NavigationService.h"

#include <QTest>

namespace testing_support::ui {

namespace {
bool starred(QQuickItem* row)
{
    return row && row->property("isFavorite").toBool();
}

// A finger, or the mouse, across the row to its right.
void swipeRight(QQuickItem* row, bool mouse = false)
{
    static QPointingDevice* finger = QTest::createTouchDevice();
    QQuickWindow* window = row->window();
    waitForPolish(window);
    const QPoint start = row->mapToScene(QPointF(64, row->height() / 2)).toPoint();
    const int length = int(row->width()) - 80;
    if (mouse) {
        QTest::mousePress(window, Qt::LeftButton, {}, start);
        for (int x = 16; x <= length; x += 16)
            QTest::mouseMove(window, start + QPoint(x, 0));
        QTest::mouseRelease(window, Qt::LeftButton, {}, start + QPoint(length, 0));
        return;
    }
    QTest::touchEvent(window, finger).press(0, start, window);
    for (int x = 16; x <= length; x += 16)
        QTest::touchEvent(window, finger).move(0, start + QPoint(x, 0), window);
    QTest::touchEvent(window, finger).release(0, start + QPoint(length, 0), window);
}
} // namespace

TEST_F(AppsListTest, AStarSetOnARowIsShownAfterARestart)
{
    install("Orvane.Zebra", "Zebra");
    install("Orvane.Eclair", "Eclair");
    install("Orvane.Tea", "Tea");
    openList();
    click(findItem(row("Zebra"), "rowStar"));
    EXPECT_TRUE(starred(row("Zebra")));
    // The keyboard stars the current row.
    click(row("Tea"));
    ASSERT_TRUE(showsPage("AppInfoPage"));
    pressKey(window, Qt::Key_Escape);
    ASSERT_TRUE(showsPage("AppsListPage"));
    pressKey(window, Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(starred(row("Tea")));
    // So does a swipe, which opens nothing.
    swipeRight(row("Eclair"));
    EXPECT_TRUE(waitFor([&] { return starred(row("Eclair")); }));
    EXPECT_EQ(kit::NavigationService::instance()->CurrentPageType(), "AppsListPage");
    // The row slides back before it can be swiped again.
    const auto atRest = [&] {
        QObject* swipe = qvariant_cast<QObject*>(row("Eclair")->property("swipe"));
        return swipe && swipe->property("position").toDouble() == 0 && !swipe->property("complete").toBool();
    };
    ASSERT_TRUE(waitFor(atRest));
    swipeRight(row("Eclair"));
    EXPECT_TRUE(waitFor([&] { return !starred(row("Eclair")); }));
    // The mouse's swipe is the row's too: it stars the row and leaves the menu closed.
    ASSERT_TRUE(waitFor(atRest));
    swipeRight(row("Eclair"), true);
    EXPECT_TRUE(waitFor([&] { return starred(row("Eclair")); }));
    EXPECT_FALSE(Karvello::Ui::Shell::HamburgerMenu()->IsOpen());
    ASSERT_TRUE(waitFor(atRest));
    swipeRight(row("Eclair"));
    EXPECT_TRUE(waitFor([&] { return !starred(row("Eclair")); }));

    stop();
    openList();
    EXPECT_TRUE(starred(row("Zebra")));
    EXPECT_TRUE(starred(row("Tea")));
    EXPECT_FALSE(starred(row("Eclair")));

    // A second click takes the star off, for good as well.
    click(findItem(row("Zebra"), "rowStar"));
    EXPECT_FALSE(starred(row("Zebra")));
    stop();
    openList();
    EXPECT_FALSE(starred(row("Zebra")));
}

TEST_F(AppsListTest, TheSelectionBecomesFavouritesAndStopsBeingOnes)
{
    install("Orvane.Zebra", "Zebra");
    install("Orvane.Eclair", "Eclair");
    install("Orvane.Tea", "Tea");
    openList();
    clickCommand(window, "bSelect");
    click(row("Zebra"));
    click(row("Tea"));
    click(window, "bFavorite");
    ASSERT_TRUE(waitFor([&] { return starred(row("Zebra")) && starred(row("Tea")); }));
    EXPECT_FALSE(starred(row("Eclair")));

    click(window, "bSelectAll");
    click(window, "bSelectAll");
    click(row("Tea"));
    click(window, "bUnFavorite");
    ASSERT_TRUE(waitFor([&] { return !starred(row("Tea")); }));

    stop();
    openList();
    EXPECT_TRUE(starred(row("Zebra")));
    EXPECT_FALSE(starred(row("Tea")));
}

} // namespace testing_support::ui
