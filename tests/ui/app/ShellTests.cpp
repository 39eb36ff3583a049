// The shell: Back from the keyboard and the mouse, and the swipe that opens and closes the menu.
#include "AppFixture.h"
#include "support/Wait.h"

#include "ui/Controls/PageEx.h"
#include "ui/Views/Shell.h"
#include "ui/kit/HamburgerMenu.h"
#include "ui/kit/NavigationService.h"

#include <QPointer>
#include <QPointingDevice>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace testing_support::ui {
namespace {

class ShellTest : public AppTest {
protected:
    // The main page reached from the welcome page, which Back does not return to.
    void reachMainPageFromWelcome()
    {
        home.mkdir("Backups");
        pickers.answer = [this] { return home.qpath("Backups"); };
        start();
        ASSERT_TRUE(showsPage(QStringLiteral("WelcomePage")));
        click(window, QStringLiteral("bSelectBackupFolder"));
        ASSERT_TRUE(showsPage(QStringLiteral("MainPage")));
        ASSERT_FALSE(kit::NavigationService::instance()->CanGoBack()) << "the welcome page stays behind";
    }

    void startOnMainPage()
    {
        home.mkdir("Backups");
        storeBackupFolder(home.qpath("Backups"));
        start();
        ASSERT_TRUE(showsPage(QStringLiteral("MainPage")));
        menu = Karvello::Ui::Shell::HamburgerMenu();
        ASSERT_NE(menu, nullptr);
    }

    kit::HamburgerMenu* menu = nullptr;
};

TEST_F(ShellTest, BackLeadsToTheEarlierPageFromEveryKindOfBack)
{
    const std::vector<std::pair<const char*, std::function<void(QQuickWindow*)>>> backs = {
        {"Escape", [](QQuickWindow* w) { pressKey(w, Qt::Key_Escape); }},
        {"Alt+Left", [](QQuickWindow* w) { pressKey(w, Qt::Key_Left, Qt::AltModifier); }},
        {"mouse back button",
         [](QQuickWindow* w) { QTest::mouseClick(w, Qt::BackButton, {}, QPoint(w->width() / 2, w->height() / 2)); }},
        {"header button",
         [](QQuickWindow* w) {
             // Each page has its header; the one of the page on top, once the page has come in.
             QQuickItem* button = nullptr;
             QQuickItem* frame = findItem(w, QStringLiteral("Frame"));
             waitFor([&] {
                 button = findItem(kit::NavigationService::instance()->currentPage(), QStringLiteral("BackButton"));
                 return button && frame && !frame->property("busy").toBool();
             });
             click(button);
         }},
    };
    reachMainPageFromWelcome();
    for (const auto& [name, back] : backs) {
        // A second page over the first, so that Back leads somewhere.
        ASSERT_TRUE(
            testing_support::wait(kit::NavigationService::instance()->NavigateAsync(QStringLiteral("MainPage"))));
        ASSERT_TRUE(kit::NavigationService::instance()->CanGoBack());
        // Back once the page has come in: under load the frame may still be moving it when the call
        // returns, and the header's button is only there to press once it has.
        ASSERT_TRUE(showsPage(QStringLiteral("MainPage")));
        back(window);
        EXPECT_TRUE(waitFor([] { return !kit::NavigationService::instance()->CanGoBack(); })) << name;
        EXPECT_TRUE(showsPage(QStringLiteral("MainPage"))) << name;
    }
}

TEST_F(ShellTest, AKeptPageIsShownAgainOnEveryVisitAndOthersAreMadeAnew)
{
    startOnMainPage();
    kit::NavigationService* navigation = kit::NavigationService::instance();
    QPointer<QQuickItem> firstMain = navigation->currentPage();
    click(window, QStringLiteral("bAppsList"));
    ASSERT_TRUE(showsPage(QStringLiteral("AppsListPage")));
    QPointer<QQuickItem> list = navigation->currentPage();
    ASSERT_TRUE(list);
    EXPECT_TRUE(waitFor([&] { return firstMain.isNull(); })) << "a page made for one visit goes once it is left";

    // Back, then New again from the main page: the same list page, with the same view model.
    const QVariant viewModel = list->property("viewModel");
    pressKey(window, Qt::Key_Escape);
    ASSERT_TRUE(showsPage(QStringLiteral("MainPage")));
    EXPECT_FALSE(navigation->CanGoBack());
    QPointer<QQuickItem> secondMain = navigation->currentPage();
    click(window, QStringLiteral("bAppsList"));
    ASSERT_TRUE(showsPage(QStringLiteral("AppsListPage")));
    EXPECT_EQ(navigation->currentPage(), list.data());
    EXPECT_EQ(list->property("viewModel"), viewModel);

    // Through another page and back: still the one list page, and Back leads where it did.
    click(window, QStringLiteral("HamburgerButton"));
    click(window, QStringLiteral("SettingsButton"));
    ASSERT_TRUE(showsPage(QStringLiteral("SettingsPage")));
    pressKey(window, Qt::Key_Escape);
    ASSERT_TRUE(showsPage(QStringLiteral("AppsListPage")));
    EXPECT_EQ(navigation->currentPage(), list.data());
    pressKey(window, Qt::Key_Escape);
    ASSERT_TRUE(showsPage(QStringLiteral("MainPage")));
    EXPECT_FALSE(navigation->CanGoBack());
    EXPECT_TRUE(waitFor([&] { return secondMain.isNull(); }));
    EXPECT_TRUE(list) << "kept while the application runs";

    // A cleared cache makes the list anew on the next visit.
    navigation->ClearCache();
    EXPECT_TRUE(waitFor([&] { return list.isNull(); }));
    click(window, QStringLiteral("bAppsList"));
    ASSERT_TRUE(showsPage(QStringLiteral("AppsListPage")));
    EXPECT_NE(navigation->currentPage(), nullptr);
}

TEST_F(ShellTest, BackClosesTheMenuOverThePageFirst)
{
    startOnMainPage();
    click(window, QStringLiteral("HamburgerButton"));
    ASSERT_TRUE(waitForItem(window, QStringLiteral("MenuPane")));
    EXPECT_TRUE(menu->IsOpen());
    pressKey(window, Qt::Key_Escape);
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(kit::NavigationService::instance()->CurrentPageType(), QStringLiteral("MainPage"));
}

TEST_F(ShellTest, OnlyTheFirstMoveOfASwipeDecides)
{
    startOnMainPage();
    QPointingDevice* touchScreen = QTest::createTouchDevice();
    const int y = window->height() * 3 / 4;
    // The window gathers the touch moves of one frame into one: each move here gets a frame of its own.
    auto nextFrame = [&] {
        bool swapped = false;
        QMetaObject::Connection connection =
            QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { swapped = true; });
        window->update();
        EXPECT_TRUE(waitFor([&] { return swapped; }));
        QObject::disconnect(connection);
    };
    auto touchSwipe = [&](int fromX, std::vector<int> moves) {
        QTest::touchEvent(window, touchScreen).press(0, QPoint(fromX, y));
        nextFrame();
        for (int x : moves) {
            QTest::touchEvent(window, touchScreen).move(0, QPoint(x, y));
            nextFrame();
        }
        QTest::touchEvent(window, touchScreen).release(0, QPoint(moves.back(), y));
        QCoreApplication::processEvents();
    };
    auto mouseDrag = [&](int fromX, int toX) {
        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(fromX, y));
        for (int x = fromX; x != toX; x += toX > fromX ? 5 : -5)
            QTest::mouseMove(window, QPoint(x, y));
        QTest::mouseMove(window, QPoint(toX, y));
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(toX, y));
        QCoreApplication::processEvents();
    };

    struct Case {
        const char* name;
        bool openBefore;
        kit::HamburgerMenu::OpenCloseModes mode;
        std::function<void()> swipe;
        bool openAfter;
    };
    const std::vector<Case> cases = {
        {"touch, 30 to the right", false, kit::HamburgerMenu::Auto, [&] { touchSwipe(150, {180}); }, true},
        {"touch, 20 then 200 to the right", false, kit::HamburgerMenu::Auto, [&] { touchSwipe(100, {120, 300}); },
         false},
        {"touch, 20 to the right", false, kit::HamburgerMenu::Auto, [&] { touchSwipe(150, {170}); }, false},
        {"touch, 30 to the left beside the open menu", true, kit::HamburgerMenu::Auto, [&] { touchSwipe(390, {360}); },
         false},
        {"touch, 30 to the right in tap mode", false, kit::HamburgerMenu::Tap, [&] { touchSwipe(150, {180}); }, false},
        {"touch, 30 to the right with no opening", false, kit::HamburgerMenu::None, [&] { touchSwipe(150, {180}); },
         false},
        {"mouse, 30 to the right in small steps", false, kit::HamburgerMenu::Auto, [&] { mouseDrag(150, 180); }, true},
        {"mouse, 20 to the right", false, kit::HamburgerMenu::Auto, [&] { mouseDrag(150, 170); }, false},
    };
    for (const Case& c : cases) {
        menu->setOpenCloseMode(c.mode);
        menu->setIsOpen(c.openBefore);
        c.swipe();
        EXPECT_EQ(menu->IsOpen(), c.openAfter) << c.name;
    }
}

TEST_F(ShellTest, AFullScreenPageOrOneWithoutSwipingLeavesTheMenu)
{
    startOnMainPage();
    struct Case {
        bool fullScreen;
        bool onSwipe;
        bool opens;
    };
    for (const Case& c : {Case{false, true, true}, Case{true, true, false}, Case{false, false, false}}) {
        menu->setIsOpen(false);
        Karvello::Ui::PageEx page;
        page.IsFullScreen = c.fullScreen;
        page.setHamburgerMenuOnSwipe(c.onSwipe);
        page.pointerPressed(QPointF(100, 100), true);
        page.pointerMoved(QPointF(130, 100));
        page.pointerReleased();
        EXPECT_EQ(menu->IsOpen(), c.opens) << c.fullScreen << c.onSwipe;
    }
}

TEST_F(ShellTest, RebuildingTheMenuKeepsItsEntriesStateAndTheMenuItself)
{
    startOnMainPage();
    const auto settingsEntry = [](const QList<kit::HamburgerButtonInfo*>& entries) -> kit::HamburgerButtonInfo* {
        for (kit::HamburgerButtonInfo* entry : entries)
            if (entry->PageType() == QStringLiteral("SettingsPage"))
                return entry;
        return nullptr;
    };
    const QList<kit::HamburgerButtonInfo*> before = menu->PrimaryButtons() + menu->SecondaryButtons();
    ASSERT_GE(before.size(), 2);
    ASSERT_TRUE(before[0]->IsChecked()) << "the main page's entry";
    ASSERT_TRUE(settingsEntry(before));
    settingsEntry(before)->setVisibility(false);
    settingsEntry(before)->setIsEnabled(false);
    menu->setIsOpen(true);

    Karvello::Ui::Shell::Instance()->RefreshUI();

    EXPECT_EQ(Karvello::Ui::Shell::HamburgerMenu(), menu);
    EXPECT_TRUE(menu->IsOpen());
    const QList<kit::HamburgerButtonInfo*> after = menu->PrimaryButtons() + menu->SecondaryButtons();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_NE(after[0], before[0]);
    EXPECT_TRUE(after[0]->IsChecked());
    EXPECT_TRUE(after[0]->Visibility());
    ASSERT_TRUE(settingsEntry(after));
    EXPECT_FALSE(settingsEntry(after)->Visibility());
    EXPECT_FALSE(settingsEntry(after)->IsEnabled());
    EXPECT_TRUE(waitForItem(window, QStringLiteral("MainPageButton")));
}

} // namespace
} // namespace testing_support::ui
