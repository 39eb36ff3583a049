// The rebuild, the clearing, and the forms without reports.
#include "CacheRecorder.h"
#include "support/AppCacheFixture.h"
#include "support/Wait.h"

#include "engine/cache/CacheSteps.h"

using namespace Karvello;
using namespace Karvello::KarvelloHelper;

namespace testing_support {

// Seeds the cache table with rows, installs packages on the phone, runs one operation and compares
// the resulting table. cacheRows gives each row as family name, full name and favourite flag, and
// CacheRecorder collects the reports. The Cache_ functions run as tasks that the test waits for,
// while CacheSteps is called directly where a callback has to stop the operation that is calling
// it.
TEST_F(AppCacheTest, RebuildEmptiesTheTableAndAddsEveryPackageAgain)
{
    addCacheRow("Gone.One_x", "Gone.One_1");
    addCacheRow(notesFamily, notesFullName, "Old name", false);
    installNotes(phone);
    installWeather(phone);
    addFavorite(notesFamily, "Notes");

    CacheRecorder recorder;
    wait(Cache_Rebuild({}, recorder.progress(), "Rebuilding"));
    EXPECT_EQ(cacheRows(),
              QStringList({notesFamily + " " + notesFullName + " 1", weatherName + " " + weatherFullName + " 0"}));
    EXPECT_EQ(recorder.reports, QStringList({"ClearingCache", "GettingPackages", "Rebuilding", "Added Orvane Notes 1/2",
                                             "Added Tarnwick Weather 2/2", "OperationFinished 2/2"}));
    EXPECT_TRUE(recorder.allOnInterfaceThread);

    wait(Cache_Clear({}));
    EXPECT_TRUE(cacheRows().isEmpty());
}

TEST_F(AppCacheTest, RebuildCancelledRightAfterTheEmptyingLeavesTheTableEmpty)
{
    addCacheRow(notesFamily, notesFullName);
    installNotes(phone);
    CacheRecorder recorder;
    // The recorder requests the stop from inside the "ClearingCache" report. The table is emptied
    // all the same, the next report is the cancellation, and Rebuild returns without throwing.
    recorder.stopAt = "ClearingCache";
    CacheSteps::Rebuild(CacheSteps::CacheFiles::current(), {recorder.progress(), {}, {}}, {},
                        recorder.stop.get_token());
    EXPECT_TRUE(cacheRows().isEmpty());
    EXPECT_EQ(recorder.reports, QStringList({"ClearingCache", "OperationCanceled"}));
}

// Without a backup folder there are no favourites to read: the rebuild fails before it empties the
// table, in both forms.
TEST_F(AppCacheTest, RebuildWithoutABackupFolderFailsAndKeepsTheRows)
{
    // This row matches no installed package, so finding one row afterwards means that nothing was
    // emptied; a rebuild that ran would have put Notes in its place.
    addCacheRow("Kept.One_x", "Kept.One_1");
    installNotes(phone);
    recording.backupFolder.clear();
    EXPECT_THROW(wait(Cache_Rebuild({}, {}, {})), platform::Error);
    EXPECT_THROW(wait(Cache_Rebuild_NoProgress({})), platform::Error);
    EXPECT_EQ(cacheRows().size(), 1);
}

TEST_F(AppCacheTest, TheFormsWithoutReportsLeaveTheTableAsTheirReportingTwins)
{
    const std::vector<std::pair<const char*, std::function<QCoro::Task<void>()>>> operations{
        {"update", [] { return Cache_Update({}, {}, {}, {}, {}); }},
        {"update without reports", [] { return Cache_Update_NoProgress({}); }},
        {"rebuild", [] { return Cache_Rebuild({}, {}, {}); }},
        {"rebuild without reports", [] { return Cache_Rebuild_NoProgress({}); }},
    };
    installApp("Orvane.Alpha", "Alpha");
    installApp("Orvane.Beta", "Beta", "2.0.0.0");
    addFavorite(familyOf("Orvane.Beta"), "Beta");
    // Written in sorted order, Alpha before Beta, to match the sorted rows below.
    const QStringList expected{familyOf("Orvane.Alpha") + " " + fullNameOf("Orvane.Alpha") + " 0",
                               familyOf("Orvane.Beta") + " " + fullNameOf("Orvane.Beta", "2.0.0.0") + " 1"};
    for (const auto& [name, run] : operations) {
        SCOPED_TRACE(name);
        // Every operation starts from the same two outdated rows, whatever the one before it left.
        wait(Cache_Clear({}));
        // An uninstalled application and an older version of an installed one.
        addCacheRow("Gone.One_x", "Gone.One_1");
        addCacheRow(familyOf("Orvane.Beta"), fullNameOf("Orvane.Beta"));
        wait(run());
        QStringList rows = cacheRows();
        // An update and a rebuild may add rows in different orders, and only the content is
        // compared.
        rows.sort();
        EXPECT_EQ(rows, expected);
    }
}

} // namespace testing_support
