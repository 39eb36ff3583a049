// Two processes on one backup folder: while this test holds the folder's lock, the driver's every
// operation that writes backups or an application's data fails at once and touches nothing; a lock that
// a killed driver left, at any point of taking it, is taken over by the next run.
#include "FaultRig.h"

#include "engine/BackupFolderLock.h"

#include "support/ReadOnlyFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace faults {

namespace {

namespace fs = std::filesystem;

class LockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        notes = rig.family("Orvane Notes");
        chess = rig.family("Brindle Chess");
        ASSERT_EQ(rig.drive({QStringLiteral("backup"), rig.backupsArg(), notes, QStringLiteral("keep"),
                             QStringLiteral("Fastest"), QStringLiteral("single")})
                      .exitCode,
                  0);
        ASSERT_EQ(rig.drive({QStringLiteral("collect"), rig.backupsArg(), QStringLiteral("Both"),
                             QStringLiteral("Fastest"), notes, chess})
                      .exitCode,
                  0);
    }

    fs::path lockFile() const { return rig.backups() / Karvello::BackupFolderLock::LockFileName.toStdString(); }

    FaultRig rig;
    QString notes;
    QString chess;
};

TEST_F(LockTest, ASecondProcessFailsAtOnceAndTouchesNothing)
{
    const FileTree data = testing_support::fileTree(rig.dataFolder(notes));
    const std::string before = rig.backupState();
    const std::vector<QStringList> operations = {
        {QStringLiteral("backup"), rig.backupsArg(), notes, QStringLiteral("keep"), QStringLiteral("Fastest"),
         QStringLiteral("single")},
        {QStringLiteral("backup"), rig.backupsArg(), notes, QStringLiteral("new"), QStringLiteral("Fastest"),
         QStringLiteral("folder")},
        {QStringLiteral("restore"), rig.backupsArg(), notes, QStringLiteral("keep")},
        {QStringLiteral("restore"), rig.backupsArg(), notes, QStringLiteral("Both")},
        {QStringLiteral("delete"), rig.backupsArg(), notes, QStringLiteral("keep")},
        {QStringLiteral("delete"), rig.backupsArg(), notes, QStringLiteral("Both")},
        {QStringLiteral("collect"), rig.backupsArg(), QStringLiteral("Both"), QStringLiteral("Fastest"), notes},
        {QStringLiteral("convert"), rig.backupsArg(), rig.setArg()},
    };
    {
        // This process stands for the other window: it holds the lock as any of its operations would.
        const Karvello::BackupFolderLock held(platform::StorageFolder::fromPath(rig.backupsArg()));
        ASSERT_TRUE(held.holds());
        for (const QStringList& args : operations) {
            SCOPED_TRACE(args.join(u' ').toStdString());
            const DriveRun run = rig.drive(args);
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_NE(run.errors.find("Another Karvello is working in this backup folder"), std::string::npos)
                << run.errors;
            EXPECT_EQ(rig.backupState(), before);
            EXPECT_EQ(testing_support::fileTree(rig.dataFolder(notes)), data);
        }
        // Listing writes nothing and needs no lock.
        EXPECT_EQ(rig.listed(notes).size(), 2u);
    }
    EXPECT_FALSE(fs::exists(lockFile()));
    EXPECT_EQ(rig.drive(operations[1]).exitCode, 0);
    EXPECT_EQ(rig.listed(notes).size(), 3u);
    EXPECT_FALSE(fs::exists(lockFile()));
}

// A backup folder that takes no new file still gives backups to restore: the lock stands elsewhere,
// and a second process is kept out of the data all the same.
TEST_F(LockTest, AFolderThatTakesNoNewFileKeepsASecondProcessOutOfTheData)
{
    const FileTree data = testing_support::fileTree(rig.dataFolder(notes));
    const QStringList restore{QStringLiteral("restore"), rig.backupsArg(), notes, QStringLiteral("keep")};
    const testing_support::ReadOnlyFolder readOnly(rig.backups());
    ASSERT_TRUE(readOnly.holds());
    {
        const Karvello::BackupFolderLock held(platform::StorageFolder::fromPath(rig.backupsArg()));
        ASSERT_TRUE(held.holds());
        EXPECT_FALSE(fs::exists(lockFile()));
        const DriveRun run = rig.drive(restore);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.errors.find("Another Karvello is working in this backup folder"), std::string::npos)
            << run.errors;
        EXPECT_EQ(testing_support::fileTree(rig.dataFolder(notes)), data);
    }
    const DriveRun run = rig.drive(restore);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
}

TEST_F(LockTest, ALockLeftByAKilledProcessIsTakenOver)
{
    const QStringList args{QStringLiteral("backup"), rig.backupsArg(),          notes,
                           QStringLiteral("again"),  QStringLiteral("Fastest"), QStringLiteral("folder")};
    // The lock is the first thing a backup writes: its file made, its holder written, synced.
    const std::string calls = rig.callLog(args);
    ASSERT_GE(calls.size(), 4u);
    bool leftUnwritten = false;
    bool leftWritten = false;
    for (long point = 1; point <= 4; ++point) {
        SCOPED_TRACE("killed before call " + std::to_string(point) + " of " + calls);
        Faults faults;
        faults.killAt = point;
        EXPECT_TRUE(rig.drive(args, faults).killed);
        if (fs::exists(lockFile()))
            (fs::file_size(lockFile()) == 0 ? leftUnwritten : leftWritten) = true;
        const DriveRun next = rig.drive(args);
        EXPECT_EQ(next.exitCode, 0) << next.errors;
        EXPECT_FALSE(fs::exists(lockFile()));
    }
    // Both kinds of lock a killed process leaves were met: made but not yet written, and written.
    EXPECT_TRUE(leftUnwritten);
    EXPECT_TRUE(leftWritten);
    std::vector<std::string> names = rig.listed(notes);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Both", "again", "keep"}));
}

} // namespace

} // namespace faults
