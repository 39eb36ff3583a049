// The status-bar helpers: the theme's colours, the progress indicator, and no status bar at all.
#include "support/Wait.h"

#include "engine/EngineHost.h"
#include "engine/StatusBar.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

using namespace Karvello;

namespace {

// Writes each call down as a line of text, so a test compares order and arguments in a single
// list, and notes the thread the call came on.
class FakeStatusBar : public platform::StatusBar {
public:
    QStringList calls;
    std::vector<QThread*> threads;

    void setColors(const QColor& background, const QColor& foreground, double backgroundOpacity) override
    {
        record(QStringLiteral("colors %1 %2 %3").arg(background.name(), foreground.name()).arg(backgroundOpacity));
    }
    void setVisible(bool visible) override { record(QStringLiteral("visible %1").arg(visible)); }
    void setProgressText(const QString& text) override { record("text " + text); }
    void setProgressValue(std::optional<double> value) override
    {
        // -1 stands for "no value", which a real progress value between 0 and 1 cannot be confused
        // with.
        record(QStringLiteral("value %1").arg(value.value_or(-1)));
    }
    void setProgressVisible(bool visible) override { record(QStringLiteral("progress %1").arg(visible)); }

private:
    // Both lists grow together, so threads[i] is the thread of calls[i].
    void record(const QString& call)
    {
        calls << call;
        threads.push_back(QThread::currentThread());
    }
};

// The least a host can be: the status bar's code needs the theme from it, and the other members do
// nothing or return empty values.
class ThemeHost : public EngineHost {
public:
    AppTheme theme = AppTheme::Light;
    QString BackupFolder() const override { return {}; }
    std::optional<platform::StorageFolder> BackupFolder_Storage() const override { return std::nullopt; }
    AppTheme appTheme() const override { return theme; }
    void SetBusy(bool, const QString&, const QString&, std::function<void()>, std::optional<double>, bool) override {}
    void setReloadItemsFromCashe(bool) override {}
};

class StatusBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Host and bar are members of the fixture, registered by address, so TearDown() has to
        // take both back before they are destroyed.
        EngineHost::setCurrent(&host);
        platform::StatusBar::setCurrent(&bar);
    }
    void TearDown() override
    {
        platform::StatusBar::setCurrent(nullptr);
        EngineHost::setCurrent(nullptr);
    }

    ThemeHost host;
    FakeStatusBar bar;
};

} // namespace

TEST_F(StatusBarTest, ShownInTheThemesColours)
{
    testing_support::wait(Helper::StatusBar_VisibleAsync(true));
    host.theme = AppTheme::Dark;
    testing_support::wait(Helper::StatusBar_VisibleAsync(true));
    testing_support::wait(Helper::StatusBar_VisibleAsync(false));
    // The colours come before the bar is made visible, so it never appears in the old theme's.
    // They are read from the host at each showing, which is why the change to Dark takes effect,
    // and hiding sets none.
    EXPECT_EQ(bar.calls, QStringList({"colors #ffffff #000000 1", "visible 1", "colors #000000 #ffffff 1", "visible 1",
                                      "visible 0"}));
}

TEST_F(StatusBarTest, TheIndicatorShowsItsTextAndKeepsItsValue)
{
    EXPECT_EQ(Helper::StatusBar_ProgressIndicator(), &bar);
    EXPECT_EQ(Helper::GetStatusBar(), &bar);
    testing_support::wait(Helper::StatusBar_ProgressIndicator_Visible(true, QStringLiteral("Updating")));
    testing_support::wait(Helper::StatusBar_ProgressIndicator_Visible(false, QStringLiteral("ignored")));
    // Hiding drops the text it was given, and neither call sets a value: no "value" line appears.
    EXPECT_EQ(bar.calls, QStringList({"text Updating", "progress 1", "progress 0"}));
}

TEST_F(StatusBarTest, FromAnyThreadTheWorkIsDoneOnTheInterfaceThread)
{
    // join() returns before this thread has run its event loop, so the work can only be queued at
    // that point; the empty list below proves it did not run on the other thread.
    std::thread([] { Helper::StatusBar_Visible(true); }).join();
    EXPECT_TRUE(bar.calls.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(bar.calls, QStringList({"colors #ffffff #000000 1", "visible 1"}));
    for (QThread* thread : bar.threads)
        EXPECT_EQ(thread, QCoreApplication::instance()->thread());

    // On the interface thread itself nothing waits for the event loop.
    Helper::StatusBar_Visible(false);
    // No processEvents() comes before this check, so the call must have done its work directly.
    EXPECT_EQ(bar.calls.back(), "visible 0");
}

TEST_F(StatusBarTest, WithoutAStatusBarNothingHappens)
{
    platform::StatusBar::setCurrent(nullptr);
    EXPECT_FALSE(Helper::GetStatusBar());
    EXPECT_FALSE(Helper::StatusBar_ProgressIndicator());
    EXPECT_NO_THROW(testing_support::wait(Helper::StatusBar_VisibleAsync(true)));
    EXPECT_NO_THROW(testing_support::wait(Helper::StatusBar_ProgressIndicator_Visible(true, QStringLiteral("x"))));
    // Called without waiting, so processEvents() then runs whatever may have been queued, and the
    // empty list covers that as well.
    Helper::StatusBar_Visible(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(bar.calls.isEmpty());
}
