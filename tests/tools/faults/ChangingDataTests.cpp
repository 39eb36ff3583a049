// The data folder changing under a backup: its files are read ahead of the archive's writer, and one
// that goes, or stops being a file, after the folder was listed must still fail the backup naming it,
// whether the reading has reached it or not, and leave the backup that was there before.
#include "FaultRig.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace faults {

namespace {

namespace fs = std::filesystem;

std::string noteName(int i)
{
    char name[32];
    std::snprintf(name, sizeof name, "note-%03d.txt", i);
    return name;
}

} // namespace

TEST(ChangingDataTest, AFileGoneOrNoLongerAFileMidBackupFailsItByName)
{
    FaultRig rig;
    const QString notes = rig.family("Orvane Notes");
    // Enough files in one folder that the archive is written out several times while they are read.
    FileTree tree;
    for (int i = 0; i < 600; ++i)
        tree["LocalState/notes/" + noteName(i)] = std::string(4000, char('a' + i % 26));
    rig.setData(notes, tree);
    const QStringList backup = {
        QStringLiteral("backup"),        rig.backupsArg(),        notes, QStringLiteral("daily"),
        QStringLiteral("NoCompression"), QStringLiteral("single")};
    // The first write of the archive's file, the first of the run of writes that its resize at the
    // close ends: some 250 files in, before the files read ahead reach the changed ones.
    const std::string log = rig.callLog(backup);
    const std::size_t resized = log.find('t');
    ASSERT_NE(resized, std::string::npos) << log;
    const std::size_t firstWrite = log.find_last_not_of('w', resized - 1) + 1;
    ASSERT_LT(firstWrite + 2, resized) << log;

    const std::string before = rig.backupState();
    const std::optional<FileTree> old = rig.restored(notes, "daily");
    ASSERT_TRUE(old);

    const fs::path folder = rig.dataFolder(notes) / "LocalState/notes";
    const struct {
        const char* what;
        int changed;   // the file taken away
        bool byFolder; // a folder put in its place
    } cases[] = {
        {"the last file gone", 599, false},
        {"a file in the middle gone", 450, false},
        {"a file in the middle now a folder", 450, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rig.setData(notes, tree);
        Faults faults;
        faults.pauseAt = long(firstWrite) + 1;
        faults.whilePaused = [&] {
            fs::remove(folder / noteName(c.changed));
            if (c.byFolder)
                fs::create_directory(folder / noteName(c.changed));
        };
        const DriveRun run = rig.drive(backup, faults);
        EXPECT_TRUE(run.paused);
        EXPECT_EQ(run.exitCode, 1) << run.errors;
        EXPECT_NE(run.errors.find(noteName(c.changed)), std::string::npos) << run.errors;
        EXPECT_EQ(rig.backupState(), before);
        EXPECT_TRUE(sameTree(rig.restored(notes, "daily"), *old));
    }
}

} // namespace faults
