// The update: rows of versions no longer installed go, rows of new versions come, each reported.
#include "CacheRecorder.h"
#include "support/AppCacheFixture.h"
#include "support/Wait.h"

#include "engine/cache/CacheSteps.h"

using namespace Karvello;
using namespace Karvello::KarvelloHelper;

namespace testing_support {

TEST_F(AppCacheTest, UpdateAddsEachValidPackageWithItsFavouriteFlagAndThenFindsNothingToDo)
{
    installNotes(phone);
    installApp("Orvane.Idle", "Idle", "1.0.0.0", false);
    installWeather(phone);
    // The flag is found in any letter case.
    addFavorite(weatherName.toUpper(), "Weather");

    CacheRecorder first;
    wait(Cache_Update({}, first.progress(), first.onDelete(), first.onAdd(), {}));
    EXPECT_EQ(cacheRows(),
              QStringList({notesFamily + " " + notesFullName + " 0", weatherName + " " + weatherFullName + " 1"}));
    EXPECT_EQ(first.added, QStringList({notesFullName, weatherFullName}));
    EXPECT_TRUE(first.deleted.isEmpty());
    // The application without a data folder counts as examined all the same.
    EXPECT_EQ(first.reports,
              QStringList({"GettingPackages", "DeletingMissingPackage", "Working", "Added Orvane Notes 1/3",
                           "Added Tarnwick Weather 3/3", "OperationFinished 3/3"}));
    EXPECT_TRUE(first.allOnInterfaceThread);

    CacheRecorder second;
    wait(Cache_Update({}, second.progress(), second.onDelete(), second.onAdd(), "Updating"));
    EXPECT_EQ(second.reports,
              QStringList({"GettingPackages", "DeletingMissingPackage", "Updating", "OperationFinished 3/3"}));
    EXPECT_TRUE(second.added.isEmpty());
    EXPECT_TRUE(second.deleted.isEmpty());
    EXPECT_EQ(cacheRows().size(), 2);

    // Once its data folder is there, the application is examined again and gets its row.
    phone.write(std::filesystem::path("U/Users/DefApps/APPDATA/Local/Packages") /
                    familyOf("Orvane.Idle").toStdString() / "LocalState/state.txt",
                "state");
    CacheRecorder third;
    wait(Cache_Update({}, {}, {}, third.onAdd(), {}));
    EXPECT_EQ(third.added, QStringList({fullNameOf("Orvane.Idle")}));
}

TEST_F(AppCacheTest, UpdateReplacesTheRowOfAnUpdatedVersionAndDropsAnUninstalledOne)
{
    installApp("Orvane.Alpha", "Alpha");
    installApp("Orvane.Beta", "Beta");
    wait(Cache_Update({}, {}, {}, {}, {}));

    installApp("Orvane.Alpha", "Alpha", "2.0.0.0");
    uninstallApp("Orvane.Beta");
    CacheRecorder recorder;
    wait(Cache_Update({}, recorder.progress(), recorder.onDelete(), recorder.onAdd(), {}));
    EXPECT_EQ(recorder.deleted, QStringList({fullNameOf("Orvane.Alpha"), fullNameOf("Orvane.Beta")}));
    EXPECT_EQ(recorder.added, QStringList({fullNameOf("Orvane.Alpha", "2.0.0.0")}));
    EXPECT_EQ(cacheRows(),
              QStringList({familyOf("Orvane.Alpha") + " " + fullNameOf("Orvane.Alpha", "2.0.0.0") + " 0"}));
}

TEST_F(AppCacheTest, CancellingDuringTheRemovalKeepsItsDeletionsAndAddsNothing)
{
    addCacheRow("Gone.One_x", "Gone.One_1");
    addCacheRow("Gone.Two_x", "Gone.Two_1");
    addCacheRow("Gone.Three_x", "Gone.Three_1");
    installApp("Orvane.Alpha", "Alpha");

    // The steps themselves, so that the callback stops the very loop that calls it.
    CacheRecorder recorder;
    recorder.stopAt = "Gone.One_1";
    CacheSteps::Update(CacheSteps::CacheFiles::current(), {recorder.progress(), recorder.onDelete(), recorder.onAdd()},
                       {}, recorder.stop.get_token());
    EXPECT_EQ(recorder.deleted, QStringList({"Gone.One_1"}));
    EXPECT_EQ(cacheRows(), QStringList({"Gone.Two_x Gone.Two_1 null", "Gone.Three_x Gone.Three_1 null"}));
    EXPECT_EQ(recorder.reports.last(), "OperationCanceled 0/1");

    // A token set before the start cancels the task before any work.
    EXPECT_THROW(wait(Cache_Update(recorder.stop.get_token(), {}, {}, {}, {})), platform::OperationCanceledError);
    EXPECT_EQ(cacheRows().size(), 2);
}

TEST_F(AppCacheTest, TheProgramsOwnPackageNeverGetsARow)
{
    installNotes(phone);
    installWeather(phone);
    // The phone cannot hold the running program's package, so the steps are told another one is it.
    CacheSteps::CacheFiles files = CacheSteps::CacheFiles::current();
    files.ownFamilyName = notesFamily.toUpper();
    const QStringList onlyWeather{weatherName + " " + weatherFullName + " 0"};

    const std::vector<std::pair<const char*, std::function<void()>>> operations{
        {"update", [&] { CacheSteps::Update(files, {}, {}, {}); }},
        {"update without reports", [&] { CacheSteps::UpdateNoProgress(files, {}); }},
        {"rebuild", [&] { CacheSteps::Rebuild(files, {}, {}, {}); }},
        {"rebuild without reports", [&] { CacheSteps::RebuildNoProgress(files, {}); }},
    };
    for (const auto& [name, run] : operations) {
        SCOPED_TRACE(name);
        CacheSteps::Clear(files);
        run();
        EXPECT_EQ(cacheRows(), onlyWeather);
        // The check leaves it out as well, so the cache the update made reads as up to date.
        EXPECT_FALSE(CacheSteps::CheckForUpdate(files, {}));
    }
}

// The favourites are read first: without a backup folder the update fails before it removes a row.
TEST_F(AppCacheTest, UpdateWithoutABackupFolderFailsAndKeepsTheRows)
{
    addCacheRow("Gone.One_x", "Gone.One_1");
    installNotes(phone);
    recording.backupFolder.clear();
    try {
        wait(Cache_Update({}, {}, {}, {}, {}));
        FAIL() << "the update succeeded";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.kind(), platform::ErrorKind::NotFound);
    }
    EXPECT_EQ(cacheRows().size(), 1);
}

TEST_F(AppCacheTest, TwoThousandApplicationsAreCachedAndFlagged)
{
    constexpr int count = 2000;
    for (int i = 0; i < count; ++i)
        installApp(QStringLiteral("Orvane.App%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("App %1").arg(i));
    for (int i = 0; i < count; i += 2)
        addFavorite(familyOf(QStringLiteral("Orvane.App%1").arg(i, 4, 10, QLatin1Char('0'))).toLower(), "App");

    CacheRecorder recorder;
    wait(Cache_Update({}, {}, {}, recorder.onAdd(), {}));
    const QStringList rows = cacheRows();
    ASSERT_EQ(rows.size(), count);
    EXPECT_EQ(recorder.added.size(), count);
    EXPECT_EQ(rows.filter(QRegularExpression(" 1$")).size(), count / 2);
    EXPECT_TRUE(rows[0].endsWith(" 1"));
    EXPECT_TRUE(rows[1].endsWith(" 0"));
    EXPECT_FALSE(wait(Cache_CheckForUpdate({})));
}

} // namespace testing_support
