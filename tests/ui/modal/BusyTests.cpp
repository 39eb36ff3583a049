/*
 * Raises the busy overlay through Busy::SetBusy and compares what the window then shows: progress
 * bar or ring, texts, cancel button and modal background. A test sets the state, lets the event
 * loop run through waitFor, waitForItem or settle, and only then looks items up by object name.
 * The overlay is reached through shared instances, ModalHost and ModalViews, so something set by
 * one call, such as the background, can still hold at the next call in the same test.
 */
#include "ModalFixture.h"

#include "library/handlers/CommandHandler.h"
#include "ui/Services/ModalViews.h"
#include "ui/Views/Busy.h"
#include "ui/Views/EditText.h"
#include "ui/kit/DelegateCommand.h"
#include "ui/kit/ModalHost.h"

#include <QTest>

#include <memory>
#include <thread>

using namespace testing_support::ui;
using Karvello::Ui::Busy;
using Karvello::Ui::BusyCancel;

namespace {

using BusyOverlay = ModalTest;

// Calls SetBusy off the test's thread and joins before returning. The test's thread is blocked in
// the join and handles no events meanwhile, so SetBusy has to return without waiting for it. The
// change becomes visible once the caller runs the event loop, hence the waitFor after both uses.
void setBusyFromWorker(const QString& subText, std::optional<double> progress)
{
    std::thread worker([subText, progress] {
        Busy::SetBusy(true, QStringLiteral("Backing up"), subText, nullptr, progress, {}, true);
    });
    worker.join();
}

TEST_F(BusyOverlay, SwitchesBetweenBarAndRingAsAWorkerReports)
{
    setBusyFromWorker(QStringLiteral("Notes"), 0.4);
    ASSERT_TRUE(waitFor([] { return item("progressBar") != nullptr; }));
    EXPECT_TRUE(isModal());
    EXPECT_DOUBLE_EQ(property("progressBar", "value").toDouble(), 0.4);
    EXPECT_EQ(item("progressRing"), nullptr);
    EXPECT_EQ(property("busyText", "text").toString(), QStringLiteral("Backing up"));
    EXPECT_EQ(property("tbSubText", "text").toString(), QStringLiteral("Notes"));
    EXPECT_NE(item("tbDoNotLeave"), nullptr);
    EXPECT_EQ(item("bCancel"), nullptr);
    EXPECT_EQ(kit::ModalHost::instance()->ModalBackground(), QColor::fromRgbF(0, 0, 0, 0.85f));

    // No progress value selects the ring where 0.4 selected the bar, and the empty sub text takes
    // its item away. The overlay is not hidden in between, so this covers switching in place.
    setBusyFromWorker(QString(), std::nullopt);
    ASSERT_TRUE(waitFor([] { return item("progressRing") != nullptr; }));
    EXPECT_TRUE(property("progressRing", "running").toBool());
    EXPECT_EQ(item("progressBar"), nullptr);
    EXPECT_EQ(item("tbSubText"), nullptr);

    Busy::SetBusy(false, {}, {}, nullptr, std::nullopt, std::nullopt, true);
    ASSERT_TRUE(waitFor([] { return !isModal(); }));
    EXPECT_EQ(item("spM"), nullptr);
    ASSERT_NE(Karvello::Ui::ModalViews::instance()->busy(), nullptr);
    EXPECT_FALSE(Karvello::Ui::ModalViews::instance()->busy()->ringActive());
    // The texts stay for the next use.
    EXPECT_EQ(Karvello::Ui::ModalViews::instance()->busy()->BusyText(), QStringLiteral("Backing up"));
}

TEST_F(BusyOverlay, CancelButtonRunsTheCommandWhenItCanExecute)
{
    // The lambdas share ownership of the counters, so a command that is kept longer than this
    // scope still has valid memory to count in.
    auto runs = std::make_shared<int>(0);
    auto canExecute = std::make_shared<bool>(true);
    QObject owner;
    auto* delegate = new kit::DelegateCommand([runs] { ++*runs; }, [canExecute] { return *canExecute; }, &owner);
    auto* handler = new OrvHelper::Handlers::CommandHandler([runs] { ++*runs; }, true, &owner);
    struct Case {
        const char* name;
        BusyCancel cancel;
        bool canExecute;
        int expectedRuns;
    };
    const std::vector<Case> cases = {
        {"delegate command", delegate, true, 1},
        {"delegate command that cannot execute", delegate, false, 0},
        {"command handler", handler, true, 1},
        {"function", BusyCancel([runs] { ++*runs; }), true, 1},
    };
    // The overlay stays up between passes, so a pass also replaces the cancel of the one before.
    // The counter and the canExecute flag are set before SetBusy, so the new command is taken up
    // with this case's values.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *runs = 0;
        *canExecute = c.canExecute;
        Busy::SetBusy(true, QStringLiteral("Working"), {}, c.cancel, std::nullopt, std::nullopt, true);
        settle();
        click(window(), QStringLiteral("bCancel"));
        // The case that expects 0 runs has no change to wait for. Settling gives an unwanted run
        // the time to show up in the count.
        settle();
        EXPECT_EQ(*runs, c.expectedRuns);
        // The overlay stays until its owner takes it down.
        EXPECT_TRUE(isModal());
    }
}

TEST_F(BusyOverlay, BackDoesNotCloseIt)
{
    Busy::SetBusy(true, QStringLiteral("Working"), {}, nullptr, std::nullopt, std::nullopt, true);
    ASSERT_NE(waitForItem(window(), QStringLiteral("progressRing")), nullptr);
    // Four ways of asking for Back are sent in a row, and the state is checked once after
    // settling; a single one that closed the overlay would fail the test.
    pressKey(window(), Qt::Key_Escape);
    pressKey(window(), Qt::Key_Left, Qt::AltModifier);
    pressKey(window(), Qt::Key_Back);
    clickAt(QPointF(10, 100), Qt::BackButton);
    settle();
    EXPECT_TRUE(isModal());
    EXPECT_NE(item("progressRing"), nullptr);
}

TEST_F(BusyOverlay, KeepsItsBackgroundUntilTheTextDialogReplacesIt)
{
    const QColor red = QColor::fromRgbF(0.5f, 0, 0, 0.9f);
    Busy::SetBusy(true, QStringLiteral("One"), {}, nullptr, std::nullopt, red, false);
    // The hiding call and the next showing call both pass no colour, and red still stands
    // afterwards: an absent background means keep the present one, not return to the default.
    Busy::SetBusy(false, {}, {}, nullptr, std::nullopt, std::nullopt, true);
    Busy::SetBusy(true, QStringLiteral("Two"), {}, nullptr, std::nullopt, std::nullopt, false);
    settle();
    EXPECT_EQ(kit::ModalHost::instance()->ModalBackground(), red);
    EXPECT_EQ(item("tbDoNotLeave"), nullptr);

    // The text dialog replaces the overlay; the next overlay is a new view with the default background.
    Karvello::Ui::EditText::Show(nullptr, QStringLiteral("x"), QStringLiteral("Name"), {}, std::nullopt,
                                 QStringLiteral("OK"), QStringLiteral("Cancel"), nullptr, false, nullptr, std::nullopt);
    ASSERT_NE(waitForItem(window(), QStringLiteral("tbEdit")), nullptr);
    EXPECT_EQ(item("spM"), nullptr);
    Busy::SetBusy(true, QStringLiteral("Three"), {}, nullptr, std::nullopt, std::nullopt, false);
    ASSERT_NE(waitForItem(window(), QStringLiteral("spM")), nullptr);
    EXPECT_EQ(item("tbEdit"), nullptr);
    EXPECT_EQ(kit::ModalHost::instance()->ModalBackground(), QColor::fromRgbF(0, 0, 0, 0.85f));
}

} // namespace
