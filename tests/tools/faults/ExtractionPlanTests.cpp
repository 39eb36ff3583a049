// What a backup calls a success restores exactly, and what a restore refuses it refuses before it
// touches the data: one row per data folder or archive that once passed a check and then lost data.
#include "FaultRig.h"
#include "ZipBytes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace faults {

namespace {

namespace fs = std::filesystem;

// A data folder that an archive cannot give back as it is: every backup of it fails, naming what it
// cannot keep, and the older backup of that name stays.
struct BackupRow {
    std::string what;
    FileTree added;    // beside the application's usual data
    std::string named; // in the error
};

// A restore that must be refused before the reset, or extract exactly what was checked.
struct RestoreRow {
    std::string what;
    std::vector<ZipEntryBytes> entries;                // the archive; none: the application's real backup
    std::function<void(const fs::path& data)> prepare; // what else the data folder holds
    std::optional<unsigned long long> freeBytes;
    bool renamedWhilePaused = false; // a damaged copy is renamed over the archive after the check
    std::string named;               // in the error
};

class ExtractionPlanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        notes = rig.family("Orvane Notes");
        data = rig.dataFolder(notes);
        original = testing_support::fileTree(data);
        for (const char* layout : {"folder", "single"})
            ASSERT_EQ(backUp(layout).exitCode, 0);
        ASSERT_EQ(collect().exitCode, 0);
        appFolder = rig.backups() / rig.backupFolderOf(notes);
        description = readFile(appFolder / "s/AppInfo.txt");
        realArchive = readFile(appFolder / "s/AppData.zip");
    }

    DriveRun backUp(const char* layout, const Faults& faults = {}) const
    {
        return rig.drive({QStringLiteral("backup"), rig.backupsArg(), notes, QStringLiteral("s"),
                          QStringLiteral("Optimal"), QString::fromUtf8(layout)},
                         faults);
    }
    DriveRun collect() const
    {
        return rig.drive(
            {QStringLiteral("collect"), rig.backupsArg(), QStringLiteral("c"), QStringLiteral("Optimal"), notes});
    }
    DriveRun restore(const Faults& faults = {}) const
    {
        return rig.drive({QStringLiteral("restore"), rig.backupsArg(), notes, QStringLiteral("s")}, faults);
    }

    // The backups, leaving out the reports that a failed collection writes into the older one.
    std::string backups() const
    {
        std::string kept;
        std::istringstream lines(rig.backupState());
        for (std::string line; std::getline(lines, line);)
            if (line.find("/Backup Report - ") == std::string::npos)
                kept += line + "\n";
        return kept;
    }

    void backUpFrom(const BackupRow& row)
    {
        SCOPED_TRACE(row.what);
        FileTree tree = original;
        tree.insert(row.added.begin(), row.added.end());
        rig.setData(notes, tree);
        const std::string before = backups();
        for (const auto& [how, run] : {std::pair("single file", backUp("single")),
                                       std::pair("folder", backUp("folder")), std::pair("collection", collect())}) {
            SCOPED_TRACE(how);
            EXPECT_EQ(run.exitCode, 1) << run.errors;
            EXPECT_NE(run.errors.find(row.named), std::string::npos) << run.errors;
            EXPECT_EQ(backups(), before) << "a backup was replaced";
        }
        rig.setData(notes, original);
    }

    void restoreFrom(const RestoreRow& row)
    {
        SCOPED_TRACE(row.what);
        const fs::path archive = appFolder / "s/AppData.zip";
        writeFile(appFolder / "s/AppInfo.txt", description);
        writeFile(archive, row.entries.empty() ? realArchive : zipBytes(row.entries));
        FileTree current = original;
        current["current.txt"] = "the data before the restore";
        rig.setData(notes, current);
        if (row.prepare)
            row.prepare(data);
        const FileTree before = wholeTree(data);

        Faults faults;
        faults.freeBytes = row.freeBytes;
        if (row.renamedWhilePaused) {
            // Just before the first deletion, which is the reset's: the check is over.
            faults.pauseAt =
                firstCall(rig.callLog({QStringLiteral("restore"), rig.backupsArg(), notes, QStringLiteral("s")}), 'u');
            ASSERT_GT(faults.pauseAt, 0);
            rig.setData(notes, current);
            faults.whilePaused = [&] {
                std::string damaged = realArchive;
                damaged[damaged.size() / 2] = char(damaged[damaged.size() / 2] ^ 0x01);
                writeFile(rig.temp() / "damaged.zip", damaged);
                fs::rename(rig.temp() / "damaged.zip", archive);
            };
        }
        const DriveRun run = restore(faults);
        EXPECT_FALSE(run.crashed) << run.errors;
        if (row.renamedWhilePaused) {
            EXPECT_TRUE(run.paused);
            EXPECT_EQ(run.exitCode, 0) << run.errors;
            EXPECT_TRUE(sameTree(wholeTree(data), original)) << "not the archive that was checked";
            // The copy put in its place is damaged indeed: restoring it is refused.
            rig.setData(notes, current);
            EXPECT_EQ(restore().exitCode, 1);
        } else {
            EXPECT_EQ(run.exitCode, 1) << run.errors;
            EXPECT_NE(run.errors.find(row.named), std::string::npos) << run.errors;
            EXPECT_TRUE(sameTree(wholeTree(data), before)) << "refused, but the data changed";
        }
        rig.setData(notes, original);
    }

    FaultRig rig;
    QString notes;
    fs::path data;
    fs::path appFolder;
    FileTree original;
    std::string description;
    std::string realArchive;
};

TEST_F(ExtractionPlanTest, EachCaseFailsBeforeItLosesData)
{
    const BackupRow backups[] = {
        {"names differing only in case", {{"Readme.txt", "one"}, {"README.txt", "two"}}, "Readme.txt"},
        {"a backslash beside the name after it", {{"a\\x.txt", "one"}, {"x.txt", "two"}}, "a\\x.txt"},
        {"two names that are not UTF-8", {{"\xff.txt", "one"}, {"\xfe.txt", "two"}}, "\xEF\xBF\xBD.txt"},
        {"a name in Latin-1", {{"caf\xe9", "coffee"}}, "caf\xEF\xBF\xBD"},
        {"a backslash", {{"back\\slash.txt", "one"}}, "back\\slash.txt"},
        {"folders differing only in case", {{"Dir/x", "one"}, {"dir/y", "two"}}, "dir/y"},
    };
    for (const BackupRow& row : backups)
        backUpFrom(row);
    // The restores below go to the folder backup of the name.
    fs::remove(appFolder / "s.zip");

    const fs::path outside = rig.phone().parent_path() / "linked";
    fs::create_directories(outside);
    std::string deep;
    for (int i = 0; i < 25; ++i)
        deep += std::string(200, char('a' + i)) + "/";
    const RestoreRow restores[] = {
        {"a file where a kept folder stands", {file("LocalState", "a file")}, {}, {}, false, "LocalState"},
        {"a colon in a name", {file("LocalState/a:b", "stream")}, {}, {}, false, "a:b"},
        {"25 components of 200 characters", {file(deep + "f.txt", "deep")}, {}, {}, false, "longer than"},
        {"a link where the archive has a folder",
         {file("LocalState/notes.txt", "through the link")},
         [&](const fs::path& folder) {
             fs::remove_all(folder / "LocalState");
             fs::create_directory_symlink(outside, folder / "LocalState");
         },
         {},
         false,
         "link"},
        {"no room on the drive", {file("LocalState/big.bin", std::string(1 << 20, 'b'))}, {}, 4096, false, "room"},
        {"a damaged copy renamed over the archive after the check", {}, {}, {}, true, {}},
    };
    for (const RestoreRow& row : restores)
        restoreFrom(row);
    EXPECT_TRUE(fs::is_empty(outside)) << "something was written through the link";
}

} // namespace

} // namespace faults
