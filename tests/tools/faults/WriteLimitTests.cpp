// The driver with a limit on the size of the files it writes, so that a write fails part-way with
// EFBIG: the operation must fail with its reason, and the backups stay as they were.
#include "FaultRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sys/stat.h>

namespace faults {

namespace {

namespace fs = std::filesystem;

// Which file each path below `root` is, and since when: a file written anew (a safe write renames a
// new file into place) is another file, or the same one changed, even when its bytes come out the same.
std::map<std::string, std::string> fileIdentities(const fs::path& root)
{
    std::map<std::string, std::string> ids;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        struct stat st{};
        if (entry.is_regular_file() && ::lstat(entry.path().c_str(), &st) == 0)
            ids[entry.path().lexically_relative(root).string()] = std::to_string(st.st_ino) + ":" +
                                                                  std::to_string(st.st_mtim.tv_sec) + "." +
                                                                  std::to_string(st.st_mtim.tv_nsec);
    }
    return ids;
}

// The largest file below `root` written since `before` was taken.
long long largestWritten(const fs::path& root, const std::map<std::string, std::string>& before)
{
    long long largest = 0;
    for (const auto& [name, id] : fileIdentities(root)) {
        const auto old = before.find(name);
        if (old == before.end() || old->second != id)
            largest = std::max(largest, (long long)fs::file_size(root / name));
    }
    return largest;
}

class WriteLimitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        notes = rig.family("Orvane Notes");
        chess = rig.family("Brindle Chess");
        oldNotes = testing_support::fileTree(rig.dataFolder(notes));
        oldNotes["old.txt"] = "before the run";
        newNotes = oldNotes;
        newNotes.erase("old.txt");
        newNotes["new.txt"] = std::string(20000, 'n');
        oldChess = testing_support::fileTree(rig.dataFolder(chess));
        newChess = oldChess;
        newChess["LocalState/saves/slot4.sav"] = std::string(9000, 'c');
        rig.setData(notes, oldNotes);
        for (const auto& [name, layout] : {std::pair("daily", "single"), std::pair("weekly", "folder")})
            ASSERT_EQ(rig.drive({QStringLiteral("backup"), rig.backupsArg(), notes, QString::fromUtf8(name),
                                 QStringLiteral("Optimal"), QString::fromUtf8(layout)})
                          .exitCode,
                      0);
        ASSERT_EQ(rig.drive({QStringLiteral("collect"), rig.backupsArg(), QStringLiteral("Both"),
                             QStringLiteral("Optimal"), notes, chess})
                      .exitCode,
                  0);
        ASSERT_EQ(rig.drive({QStringLiteral("convert"), rig.backupsArg(), rig.setArg()}).exitCode, 0);
        for (const QString& family : {notes, chess}) {
            for (const std::string& name : rig.listed(family)) {
                const std::optional<FileTree> tree = rig.restored(family, name);
                ASSERT_TRUE(tree) << name;
                before[{family, name}] = *tree;
            }
        }
        rig.saveBackups(saved());
    }

    fs::path saved() const { return rig.temp().parent_path() / "saved-backups"; }

    // Every backup listed before is listed now, and restores to what it did.
    void expectBackupsAsBefore()
    {
        for (const QString& family : {notes, chess}) {
            std::vector<std::string> names = rig.listed(family);
            std::vector<std::string> expected;
            for (const auto& [key, tree] : before)
                if (key.first == family)
                    expected.push_back(key.second);
            std::sort(names.begin(), names.end());
            EXPECT_EQ(names, expected) << family.toStdString();
        }
        for (const auto& [key, tree] : before)
            EXPECT_TRUE(sameTree(rig.restored(key.first, key.second), tree)) << key.second;
        EXPECT_EQ(rig.temporaries(), std::vector<std::string>());
    }

    void prepare() const
    {
        rig.setData(notes, newNotes);
        rig.setData(chess, newChess);
    }

    FaultRig rig;
    QString notes;
    QString chess;
    FileTree oldNotes;
    FileTree newNotes;
    FileTree oldChess;
    FileTree newChess;
    std::map<std::pair<QString, std::string>, FileTree> before;
};

TEST_F(WriteLimitTest, AFailingWriteFailsTheOperationAndKeepsTheBackups)
{
    const struct {
        const char* what;
        QStringList args;
    } operations[] = {
        {"single",
         {QStringLiteral("backup"), rig.backupsArg(), notes, QStringLiteral("daily"), QStringLiteral("Optimal"),
          QStringLiteral("single")}},
        {"folder",
         {QStringLiteral("backup"), rig.backupsArg(), notes, QStringLiteral("weekly"), QStringLiteral("Optimal"),
          QStringLiteral("folder")}},
        {"collection",
         {QStringLiteral("collect"), rig.backupsArg(), QStringLiteral("Both"), QStringLiteral("Optimal"), notes,
          chess}},
        {"member deletion", {QStringLiteral("delete"), rig.backupsArg(), notes, QStringLiteral("Both")}},
        {"conversion", {QStringLiteral("convert"), rig.backupsArg(), rig.setArg()}},
    };
    for (const auto& operation : operations) {
        SCOPED_TRACE(operation.what);
        // The largest file that the operation writes, from a run without a limit.
        rig.resetBackups(saved());
        prepare();
        const std::map<std::string, std::string> unwritten = fileIdentities(rig.backups());
        ASSERT_EQ(rig.drive(operation.args).exitCode, 0);
        // Each limit stops a write of that file, if not of an earlier one; its size varies by a few
        // bytes with the time in its description.
        const long long largest = largestWritten(rig.backups(), unwritten);
        ASSERT_GT(largest, 1000);
        for (const long long limit : {0LL, 1LL, 300LL, largest / 2, largest - 200}) {
            SCOPED_TRACE("limit " + std::to_string(limit));
            rig.resetBackups(saved());
            prepare();
            Faults faults;
            faults.fileSizeLimit = limit;
            const DriveRun run = rig.drive(operation.args, faults);
            EXPECT_EQ(run.exitCode, 1) << run.errors;
            EXPECT_NE(run.errors.find("karvello-drive: "), std::string::npos) << run.errors;
            expectBackupsAsBefore();
        }
    }
}

// A restore whose writes fail reports the failure. The data folder has been emptied by then, and
// holds the whole files restored before the one that failed, which is taken away: nothing but the
// backup's own files.
TEST_F(WriteLimitTest, AFailingRestoreIsReported)
{
    for (const std::string name : {"daily", "weekly", "Both"}) {
        SCOPED_TRACE(name);
        for (const long long limit : {0LL, 1LL, 4096LL, 20000LL}) {
            SCOPED_TRACE("limit " + std::to_string(limit));
            prepare();
            Faults faults;
            faults.fileSizeLimit = limit;
            const DriveRun run =
                rig.drive({QStringLiteral("restore"), rig.backupsArg(), notes, QString::fromStdString(name)}, faults);
            EXPECT_EQ(run.exitCode, 1) << run.errors;
            EXPECT_NE(run.errors.find("restore failed"), std::string::npos) << run.errors;
            const FileTree& backup = before.at({notes, name});
            for (const auto& [path, content] : testing_support::fileTree(rig.dataFolder(notes))) {
                const auto restored = backup.find(path);
                ASSERT_TRUE(restored != backup.end()) << path;
                EXPECT_EQ(restored->second, content) << path;
            }
        }
    }
    expectBackupsAsBefore();
}

} // namespace

} // namespace faults
