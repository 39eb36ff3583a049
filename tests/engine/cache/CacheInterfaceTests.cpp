// The interface's forms: the status bar's indicator or the busy overlay, then the list's reload flag.
#include "CacheRecorder.h"
#include "support/AppCacheFixture.h"
#include "support/Wait.h"

#include "platform/Notifications.h"

using namespace Karvello;
using namespace Karvello::KarvelloHelper;

namespace testing_support {

namespace {

// Runs the interface forms of the cache operations and checks what they show. RecordingStatusBar
// turns its indicator calls into texts in one ordered list, so a test can compare a whole sequence
// at once. CacheInterfaceTest makes that bar the current one for the length of a test. Overlay
// calls and list reloads are read from the base fixture's recording object, and cacheRows tells
// what reached the table.
class RecordingStatusBar : public platform::StatusBar {
public:
    QStringList calls;

    void setColors(const QColor&, const QColor&, double) override {}
    void setVisible(bool visible) override { calls << QStringLiteral("visible %1").arg(visible); }
    void setProgressText(const QString& text) override { calls << "text " + text; }
    // No value is the state without a known share of work, noted as "value none"; 0.5 is noted as
    // "value 0.5" and 1.0 as "value 1".
    void setProgressValue(std::optional<double> value) override
    {
        calls << (value ? QStringLiteral("value %1").arg(*value) : QStringLiteral("value none"));
    }
    void setProgressVisible(bool visible) override { calls << QStringLiteral("shown %1").arg(visible); }
};

class CacheInterfaceTest : public AppCacheTest {
protected:
    void SetUp() override
    {
        AppCacheTest::SetUp();
        platform::StatusBar::setCurrent(&bar);
    }
    void TearDown() override
    {
        // The bar is a member of the fixture, so the global pointer is cleared before the bar is
        // destroyed.
        platform::StatusBar::setCurrent(nullptr);
        AppCacheTest::TearDown();
    }

    RecordingStatusBar bar;
};

} // namespace

TEST_F(CacheInterfaceTest, StatusBarUpdateShowsItsProgressAndTakesTheIndicatorDown)
{
    installNotes(phone);
    installApp("Orvane.Idle", "Idle", "1.0.0.0", false);
    CacheRecorder recorder;
    wait(Cache_Update_UI_StatusBar_ProgressIndicator(recorder.onDelete(), recorder.onAdd(), {}));
    EXPECT_EQ(recorder.added, QStringList({notesFullName}));
    // Each report sets the value before the text. Notes is the first of two packages, so 1/2 gives
    // 0.5; Orvane.Idle gets no row but still counts, so the finish is 2/2, shown as 1.
    EXPECT_EQ(bar.calls,
              QStringList({"text UpdatingCacheData", "shown 1", "value none", "text GettingPackages", "value none",
                           "text DeletingMissingPackage", "value none", "text UpdatingCacheData", "value 0.5",
                           "text Added Orvane Notes", "value 1", "text OperationFinished", "value none", "shown 0"}));
    EXPECT_EQ(recording.reloads, 1);
}

TEST_F(CacheInterfaceTest, StatusBarUpdateEndsQuietlyWhenCancelledAndRethrowsAnyOtherError)
{
    addCacheRow("Gone.One_x", "Gone.One_1");
    std::stop_source stopped;
    stopped.request_stop();
    // Cache_Update throws for a token stopped beforehand; this form returns normally, hides the
    // indicator and still reloads the list. The row stays because nothing was updated.
    wait(Cache_Update_UI_StatusBar_ProgressIndicator({}, {}, stopped.get_token()));
    EXPECT_EQ(bar.calls.last(), "shown 0");
    EXPECT_EQ(recording.reloads, 1);
    EXPECT_EQ(cacheRows().size(), 1);

    bar.calls.clear();
    // Without a backup folder the favourites cannot be read, which is an error other than
    // cancellation.
    recording.backupFolder.clear();
    EXPECT_THROW(wait(Cache_Update_UI_StatusBar_ProgressIndicator({}, {}, {})), platform::Error);
    EXPECT_EQ(bar.calls.last(), "shown 0");
    // The counter runs on through the test, so the failed update adds one reload as well.
    EXPECT_EQ(recording.reloads, 2);

    // Without a status bar the update runs all the same.
    recording.backupFolder = backups.qpath();
    platform::StatusBar::setCurrent(nullptr);
    installNotes(phone);
    wait(Cache_Update_UI_StatusBar_ProgressIndicator({}, {}, {}));
    EXPECT_EQ(cacheRows(), QStringList({notesFamily + " " + notesFullName + " 0"}));
    EXPECT_EQ(recording.reloads, 3);
}

TEST_F(CacheInterfaceTest, RebuildAndUpdateRunBehindTheOverlayWithACancelButton)
{
    installNotes(phone);
    for (const auto& [title, run] : std::vector<std::pair<QString, std::function<QCoro::Task<void>()>>>{
             {"RebuildingCacheData", [] { return Cache_Rebuild_UI(); }},
             {"UpdatingCacheData", [] { return Cache_Update_UI(); }}}) {
        SCOPED_TRACE(title.toStdString());
        recording.busyCalls.clear();
        // An empty table gives the update a package to add, so both operations end with the same
        // reports.
        wait(Cache_Clear({}));
        wait(run());
        EXPECT_EQ(cacheRows(), QStringList({notesFamily + " " + notesFullName + " 0"}));
        const auto& calls = recording.busyCalls;
        // Fatal because the checks below index back from the end, and size() - 3 would wrap around
        // on a shorter list. The last three calls are the added row, the finish and the end of the
        // busy state.
        ASSERT_GE(calls.size(), 3u);
        EXPECT_TRUE(calls.front().busy);
        EXPECT_EQ(calls.front().text, title);
        EXPECT_FALSE(calls.front().cancellable);
        // Each report shows under the title, with the cancel button and its share of the work done.
        const auto& added = calls[calls.size() - 3];
        EXPECT_EQ(added.subText, "Added Orvane Notes");
        EXPECT_EQ(added.text, title);
        EXPECT_TRUE(added.cancellable);
        EXPECT_EQ(added.progress, 1.0);
        EXPECT_EQ(calls[calls.size() - 2].subText, "OperationFinished");
        EXPECT_FALSE(calls.back().busy);
    }
    // One reload for each interface form; the plain Cache_Clear before each run causes none.
    EXPECT_EQ(recording.reloads, 2);
}

TEST_F(CacheInterfaceTest, ClearShowsTheIndicatorWithItsDefaultText)
{
    addCacheRow("Gone.One_x", "Gone.One_1");
    wait(Cache_Clear_UI());
    EXPECT_TRUE(cacheRows().isEmpty());
    EXPECT_EQ(bar.calls, QStringList({"text Clearing Cache...", "shown 1", "shown 0"}));
    EXPECT_EQ(recording.reloads, 1);
}

} // namespace testing_support
