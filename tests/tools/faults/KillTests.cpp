// The driver killed before each call that changes files, in turn, while it replaces a backup or a
// collection, deletes a member or converts a set again: afterwards every listed backup restores to
// exactly its old or its new content, none that existed is gone but the member being deleted, and a
// next run of the same operation succeeds and leaves no temporary behind.
#include "FaultRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace faults {

namespace {

namespace fs = std::filesystem;

bool contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The entry names of an archive, read by Python's zipfile; none for an archive that is not there.
std::vector<std::string> zipNames(const fs::path& archive)
{
    std::vector<std::string> names;
    if (!fs::exists(archive))
        return names;
    QString output;
    const int code = testing_support::runProgram(
        QStringLiteral("python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import sys, zipfile\nfor n in zipfile.ZipFile(sys.argv[1]).namelist(): print(n)"),
         QString::fromStdString(archive.string())},
        &output);
    EXPECT_EQ(code, 0) << output.toStdString();
    for (const QString& line : output.split(u'\n', Qt::SkipEmptyParts))
        names.push_back(line.toStdString());
    return names;
}

std::string which(const std::optional<FileTree>& tree, const FileTree& old, const FileTree& made)
{
    if (!tree)
        return "failed";
    if (*tree == old)
        return "old";
    if (*tree == made)
        return "new";
    return "other";
}

class KillTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        notes = rig.family("Orvane Notes");
        chess = rig.family("Brindle Chess");
        original = testing_support::fileTree(rig.dataFolder(notes));
        oldNotes = original;
        oldNotes["old.txt"] = "before the run";
        newNotes = original;
        newNotes["LocalState/sync.log"] = "2019-03-11 08:00:00 sync ok, 6 notes\r\n";
        newNotes["new.txt"] = std::string(5000, 'n');
        oldChess = testing_support::fileTree(rig.dataFolder(chess));
        newChess = oldChess;
        newChess["LocalState/saves/slot4.sav"] = "BCSV four";
        rig.setData(notes, original);
        ASSERT_EQ(run({"backup", "keep", "Fastest", "folder"}, notes).exitCode, 0);
    }

    DriveRun run(const std::vector<const char*>& args, const QString& family = {}, const Faults& faults = {})
    {
        QStringList list{QString::fromUtf8(args.front()), rig.backupsArg()};
        if (!family.isEmpty())
            list << family;
        for (std::size_t i = 1; i < args.size(); ++i)
            list << QString::fromUtf8(args[i]);
        return rig.drive(list, faults);
    }

    // Kills `args` at each point in turn, from the saved backup folder and with `prepare` run first;
    // `check` judges each distinct state left, and then a full run of `args` must succeed (unless
    // `mayFail` says that what it acts on is gone), sweep the temporaries and pass `after`. Returns the
    // number of points.
    std::size_t killEverywhere(
        const QStringList& args, const std::function<void()>& prepare, const std::function<void()>& check,
        const std::function<void()>& after, const std::function<bool()>& mayFail = [] { return false; })
    {
        const fs::path saved = rig.temp().parent_path() / "saved-backups";
        rig.saveBackups(saved);
        prepare();
        const std::string calls = rig.callLog(args);
        const std::vector<long> points = killPoints(calls);
        std::set<std::string> seen;
        for (const long point : points) {
            SCOPED_TRACE("killed before call " + std::to_string(point) + " of " + calls);
            rig.resetBackups(saved);
            prepare();
            Faults faults;
            faults.killAt = point;
            const DriveRun killed = rig.drive(args, faults);
            EXPECT_TRUE(killed.killed || (point > long(calls.size()) && killed.exitCode == 0)) << killed.errors;
            if (!seen.insert(rig.backupState()).second)
                continue;
            check();
            const bool gone = mayFail();
            prepare();
            const DriveRun next = rig.drive(args);
            EXPECT_TRUE(next.exitCode == 0 || (gone && next.exitCode == 1)) << next.errors;
            after();
        }
        return points.size();
    }

    // What the files of the family's backups give: a listing and a restore depend on nothing else, and
    // most kill points leave those of most families as they were.
    std::string filesOf(const QString& family) const
    {
        return family.toStdString() + "\n" + rig.backupState(rig.backupFolderOf(family)) +
               rig.backupState("_AppsBackupCollection");
    }
    std::vector<std::string> listed(const QString& family)
    {
        const std::string key = filesOf(family);
        if (const auto known = listings.find(key); known != listings.end())
            return known->second;
        return listings[key] = rig.listed(family);
    }
    std::optional<FileTree> restored(const QString& family, const std::string& name)
    {
        const std::string key = name + "\n" + filesOf(family);
        if (const auto known = restores.find(key); known != restores.end())
            return known->second;
        return restores[key] = rig.restored(family, name);
    }

    FaultRig rig;
    std::map<std::string, std::vector<std::string>> listings;
    std::map<std::string, std::optional<FileTree>> restores;
    QString notes;
    QString chess;
    FileTree original;
    FileTree oldNotes;
    FileTree newNotes;
    FileTree oldChess;
    FileTree newChess;
};

TEST_F(KillTest, ReplacingABackupKeepsTheOldOrTheNew)
{
    std::size_t count = 1;
    for (const auto& [name, layout] : {std::pair("daily", "single"), std::pair("weekly", "folder")}) {
        SCOPED_TRACE(layout);
        ++count;
        rig.setData(notes, oldNotes);
        ASSERT_EQ(run({"backup", name, "Optimal", layout}, notes).exitCode, 0);
        const QStringList args{QStringLiteral("backup"), rig.backupsArg(),          notes,
                               QString::fromUtf8(name),  QStringLiteral("Optimal"), QString::fromUtf8(layout)};
        const std::size_t points = killEverywhere(
            args, [&] { rig.setData(notes, newNotes); },
            [&] {
                const std::vector<std::string> names = listed(notes);
                EXPECT_EQ(names.size(), count);
                EXPECT_TRUE(contains(names, "keep"));
                ASSERT_TRUE(contains(names, name));
                const std::string got = which(restored(notes, name), oldNotes, newNotes);
                EXPECT_TRUE(got == "old" || got == "new") << got;
                EXPECT_TRUE(sameTree(restored(notes, "keep"), original));
            },
            [&] {
                EXPECT_EQ(rig.temporaries(), std::vector<std::string>());
                EXPECT_EQ(listed(notes).size(), count);
                EXPECT_TRUE(sameTree(restored(notes, name), newNotes));
            });
        EXPECT_GE(points, 5u);
        RecordProperty(std::string("points_") + layout, int(points));
    }
}

TEST_F(KillTest, ReplacingACollectionKeepsTheOldOrTheNewWhole)
{
    rig.setData(notes, oldNotes);
    ASSERT_EQ(rig.drive({QStringLiteral("collect"), rig.backupsArg(), QStringLiteral("Both"), QStringLiteral("Optimal"),
                         notes, chess})
                  .exitCode,
              0);
    const QStringList args{
        QStringLiteral("collect"), rig.backupsArg(), QStringLiteral("Both"), QStringLiteral("Optimal"), notes, chess};
    killEverywhere(
        args,
        [&] {
            rig.setData(notes, newNotes);
            rig.setData(chess, newChess);
        },
        [&] {
            const std::vector<std::string> names = listed(notes);
            EXPECT_EQ(names.size(), 2u);
            EXPECT_TRUE(contains(names, "keep"));
            ASSERT_TRUE(contains(names, "Both"));
            ASSERT_TRUE(contains(listed(chess), "Both"));
            const std::string notesRestored = which(restored(notes, "Both"), oldNotes, newNotes);
            const std::string chessRestored = which(restored(chess, "Both"), oldChess, newChess);
            EXPECT_TRUE(notesRestored == "old" || notesRestored == "new") << notesRestored;
            // One collection or the other, never half of each.
            EXPECT_EQ(notesRestored, chessRestored);
            EXPECT_TRUE(sameTree(restored(notes, "keep"), original));
        },
        [&] {
            EXPECT_EQ(rig.temporaries(), std::vector<std::string>());
            EXPECT_TRUE(sameTree(restored(notes, "Both"), newNotes));
            EXPECT_TRUE(sameTree(restored(chess, "Both"), newChess));
        });
}

TEST_F(KillTest, DeletingAMemberLosesNoOtherBackup)
{
    rig.setData(notes, oldNotes);
    ASSERT_EQ(rig.drive({QStringLiteral("collect"), rig.backupsArg(), QStringLiteral("Both"), QStringLiteral("Optimal"),
                         notes, chess})
                  .exitCode,
              0);
    const QStringList args{QStringLiteral("delete"), rig.backupsArg(), notes, QStringLiteral("Both")};
    bool deletedAgain = false;
    killEverywhere(
        args, [] {},
        [&] {
            const std::vector<std::string> names = listed(notes);
            EXPECT_TRUE(contains(names, "keep"));
            if (contains(names, "Both"))
                EXPECT_TRUE(sameTree(restored(notes, "Both"), oldNotes));
            ASSERT_TRUE(contains(listed(chess), "Both"));
            EXPECT_TRUE(sameTree(restored(chess, "Both"), oldChess));
            EXPECT_TRUE(sameTree(restored(notes, "keep"), original));
            deletedAgain = contains(names, "Both");
        },
        [&] {
            // A member that is already gone cannot be deleted again; the check above saw it gone.
            EXPECT_EQ(listed(notes), std::vector<std::string>{"keep"});
            EXPECT_TRUE(contains(listed(chess), "Both"));
            EXPECT_TRUE(sameTree(restored(chess, "Both"), oldChess));
            if (deletedAgain)
                EXPECT_EQ(rig.temporaries(), std::vector<std::string>());
        },
        [&] { return !deletedAgain; });
}

TEST_F(KillTest, ConvertingASetAgainKeepsEveryBackup)
{
    ASSERT_EQ(rig.drive({QStringLiteral("convert"), rig.backupsArg(), rig.setArg()}).exitCode, 0);
    std::map<QString, std::pair<std::string, FileTree>> expected;
    for (const char* app : {"Orvane Notes", "Brindle Chess", "Кладовка", "Tarnwick Weather"}) {
        const QString family = rig.family(app);
        const std::vector<std::string> names = listed(family);
        ASSERT_EQ(names.size(), family == notes ? 2u : 1u) << app;
        const std::string name = names.front() == "keep" ? names.back() : names.front();
        const std::optional<FileTree> tree = restored(family, name);
        ASSERT_TRUE(tree) << app;
        expected[family] = {name, *tree};
    }
    const auto allThere = [&] {
        for (const auto& [family, backup] : expected) {
            SCOPED_TRACE(family.toStdString());
            const std::vector<std::string> names = listed(family);
            EXPECT_EQ(names.size(), family == notes ? 2u : 1u);
            ASSERT_TRUE(contains(names, backup.first));
            EXPECT_TRUE(sameTree(restored(family, backup.first), backup.second));
        }
        EXPECT_TRUE(sameTree(restored(notes, "keep"), original));
    };
    const QStringList args{QStringLiteral("convert"), rig.backupsArg(), rig.setArg()};
    // After the next run, its content was judged at the point past the last call.
    killEverywhere(
        args, [] {}, allThere,
        [&] {
            EXPECT_EQ(rig.temporaries(), std::vector<std::string>());
            for (const auto& [family, backup] : expected)
                EXPECT_TRUE(contains(listed(family), backup.first));
        });
}

// A member deletion killed between its two renames leaves the member unlisted, its entries in the
// archive and the archive's temporary beside it: the next deletion in that collection sweeps the
// temporary, and its rewrite of the archive takes the unlisted member's entries with it.
TEST_F(KillTest, AHalfDoneMemberDeletionIsTidiedByTheNext)
{
    const QString maps = rig.family("Cindervale Maps");
    const FileTree oldMaps = testing_support::fileTree(rig.dataFolder(maps));
    ASSERT_EQ(rig.drive({QStringLiteral("collect"), rig.backupsArg(), QStringLiteral("All"), QStringLiteral("Optimal"),
                         notes, chess, maps})
                  .exitCode,
              0);
    const fs::path saved = rig.temp().parent_path() / "saved-backups";
    rig.saveBackups(saved);
    const QStringList args{QStringLiteral("delete"), rig.backupsArg(), notes, QStringLiteral("All")};
    const fs::path archive = rig.backups() / "_AppsBackupCollection" / "All" / "AppsData.zip";
    const std::string notesFolder = notes.toStdString() + "/";
    std::size_t halfDone = 0;
    // Killed before each rename: before the second, the deletion is half done.
    const std::string calls = rig.callLog(args);
    for (long point = 1; point <= long(calls.size()); ++point) {
        if (calls[point - 1] != 'r')
            continue;
        SCOPED_TRACE("killed before call " + std::to_string(point));
        rig.resetBackups(saved);
        Faults faults;
        faults.killAt = point;
        rig.drive(args, faults);
        const std::vector<std::string> entries = zipNames(archive);
        const bool notesInArchive = std::any_of(entries.begin(), entries.end(),
                                                [&](const std::string& name) { return name.starts_with(notesFolder); });
        if (contains(listed(notes), "All") || !notesInArchive || rig.temporaries().empty())
            continue;
        ++halfDone;
        const DriveRun next = rig.drive({QStringLiteral("delete"), rig.backupsArg(), chess, QStringLiteral("All")});
        EXPECT_EQ(next.exitCode, 0) << next.errors;
        EXPECT_EQ(rig.temporaries(), std::vector<std::string>());
        for (const std::string& name : zipNames(archive))
            EXPECT_TRUE(name.starts_with(maps.toStdString() + "/")) << name;
        EXPECT_TRUE(sameTree(rig.restored(maps, "All"), oldMaps));
    }
    EXPECT_GE(halfDone, 1u);
}

} // namespace

} // namespace faults
