// What outlives a command: an error that escapes it, and closing the window while it runs.
#include "AppFixture.h"

#include "platform/Error.h"
#include "platform/Worker.h"
#include "ui/Services/StatusBarService.h"
#include "ui/Views/Busy.h"
#include "ui/kit/Commands.h"
#include "ui/kit/ModalHost.h"
#include "ui/kit/NavigationService.h"

#include <gtest/gtest.h>

namespace testing_support::ui {
namespace {

using Karvello::Ui::Busy;

class LifetimeTest : public AppTest {
protected:
    void startOnMainPage()
    {
        home.mkdir("Backups");
        storeBackupFolder(home.qpath("Backups"));
        start();
        ASSERT_TRUE(showsPage(QStringLiteral("MainPage")));
    }

    static bool overlayUp()
    {
        const kit::ModalHost* host = kit::ModalHost::instance();
        return host->IsModal() && host->modalContent() == kit::ModalHost::BusyContent;
    }
};

TEST_F(LifetimeTest, AnErrorThatEscapesACommandIsShownAndTakesTheOverlayAndTheIndicatorDown)
{
    startOnMainPage();
    auto* statusBar = Karvello::Ui::StatusBarService::instance();
    kit::startCommand([]() -> QCoro::Task<> {
        Busy::SetBusy(true, QStringLiteral("Restoring"), {}, nullptr, std::nullopt, std::nullopt, true);
        platform::StatusBar::current()->setProgressVisible(true);
        co_await platform::runOnWorker({}, [] {
            throw platform::Error(platform::ErrorKind::Io, QStringLiteral("The disk is full"),
                                  QStringLiteral("/media/card/Backups"));
        });
        Busy::SetBusy(false, {}, {}, nullptr, std::nullopt, std::nullopt, false);
    }());
    ASSERT_TRUE(waitFor([&] { return !dialogs.messages.empty(); }));
    // In the person's words, with the place it concerns; the technical message stays out.
    EXPECT_EQ(dialogs.messages.front().content, localized("Error_Io") + "\n\n/media/card/Backups");
    EXPECT_FALSE(dialogs.messages.front().title.isEmpty());
    EXPECT_TRUE(waitFor([] { return !overlayUp(); }));
    EXPECT_TRUE(waitFor([&] { return !statusBar->progressVisible(); }));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(kit::NavigationService::instance()->CurrentPageType(), QStringLiteral("MainPage"));
}

TEST_F(LifetimeTest, AFailingPickerIsShownAndTheWelcomeButtonComesBack)
{
    pickers.answer = []() -> std::optional<QString> {
        throw platform::Error(platform::ErrorKind::AccessDenied, QStringLiteral("The folder cannot be opened"),
                              QStringLiteral("/media/locked"));
    };
    start();
    ASSERT_TRUE(showsPage(QStringLiteral("WelcomePage")));
    click(window, QStringLiteral("bSelectBackupFolder"));
    ASSERT_TRUE(waitFor([&] { return !dialogs.messages.empty(); }));
    EXPECT_TRUE(dialogs.messages.front().content.startsWith(localized("Error_AccessDenied")));
    EXPECT_TRUE(waitForItem(window, QStringLiteral("bSelectBackupFolder")));
    EXPECT_EQ(kit::NavigationService::instance()->CurrentPageType(), QStringLiteral("WelcomePage"));
}

TEST_F(LifetimeTest, ClosingWhileTheOverlayIsUpWaitsForItToComeDown)
{
    startOnMainPage();
    Busy::SetBusy(true, QStringLiteral("Restoring"), {}, nullptr, std::nullopt, std::nullopt, true);
    ASSERT_TRUE(waitFor(&LifetimeTest::overlayUp));

    window->close();
    EXPECT_TRUE(waitForItem(window, QStringLiteral("ClosePendingNote")));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(app->closePending());

    Busy::SetBusy(true, QStringLiteral("Restoring"), QStringLiteral("2 of 3"), nullptr, 0.5, std::nullopt, true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isVisible()) << "progress keeps the overlay up";

    Busy::SetBusy(false, {}, {}, nullptr, std::nullopt, std::nullopt, false);
    EXPECT_TRUE(waitFor([&] { return !window->isVisible(); }));
    EXPECT_FALSE(app->closePending());
}

TEST_F(LifetimeTest, ClosingWithoutTheOverlayClosesAtOnce)
{
    startOnMainPage();
    window->close();
    EXPECT_FALSE(window->isVisible());
}

} // namespace
} // namespace testing_support::ui
