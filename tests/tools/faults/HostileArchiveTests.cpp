// Restores from damaged and hostile archives, in both layouts: each gives either exactly the data it
// holds or an error with the data folder untouched, and never a file outside the data folder.
#include "FaultRig.h"
#include "ZipBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace faults {

namespace {

namespace fs = std::filesystem;

// Every item below root but those below `skip`, by kind, size and time: what a restore must not touch.
std::map<std::string, std::string> outline(const fs::path& root, const fs::path& skip)
{
    // The item at `skip` is left out along with what lies below it, since a successful restore may
    // change the time of the data folder itself. Two outlines compare equal only when no path
    // came, went or changed.
    std::map<std::string, std::string> items;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        if (it->path() == skip) {
            it.disable_recursion_pending();
            continue;
        }
        // lstat describes a link itself instead of what it points to, so a file replaced by a link
        // shows up as a changed mode.
        struct stat st{};
        ::lstat(it->path().c_str(), &st);
        std::string& item = items[it->path().lexically_relative(root).string()];
        item = std::to_string(st.st_mode) + ":" + std::to_string(st.st_size);
        // The backup folder itself changes while its lock is held; its lock file goes again.
        if (it->path().filename() != "backups")
            item += ":" + std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
    }
    return items;
}

// `at` must lie inside the archive. Only the lowest bit changes, so 'P' (0x50) becomes 'Q' (0x51);
// the caller's string stays whole because the archive is taken by value.
std::string flipped(std::string archive, std::size_t at)
{
    archive[at] = char(archive[at] ^ 0x01);
    return archive;
}

// A zip keeps a symbolic link as an ordinary entry whose content is the target path; only the file
// type bits in the Unix mode tell it apart from a file.
ZipEntryBytes link(std::string name, std::string target)
{
    ZipEntryBytes entry = file(std::move(name), std::move(target));
    entry.unixMode = S_IFLNK | 0777;
    return entry;
}

// Changes the stated size alone; the content stays as it was, so the two disagree.
ZipEntryBytes declared(ZipEntryBytes entry, std::uint32_t size)
{
    entry.declaredSize = size;
    return entry;
}

// Several trees in `exact` are alternatives, and matching one of them is enough. A refusal that
// leaves the data folder untouched passes whatever `exact` holds.
struct Case {
    std::string what;
    std::string archive;
    // What the data folder may hold after a restore that succeeds; none: the restore must fail.
    std::vector<FileTree> exact;
};

class HostileArchiveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        notes = rig.family("Orvane Notes");
        data = rig.dataFolder(notes);
        original = testing_support::fileTree(data);
        for (const char* layout : {"folder", "single"})
            ASSERT_EQ(rig.drive({QStringLiteral("backup"), rig.backupsArg(), notes, QStringLiteral("s"),
                                 QStringLiteral("Optimal"), QString::fromUtf8(layout)})
                          .exitCode,
                      0);
        appFolder = rig.backups() / rig.backupFolderOf(notes);
        description = readFile(appFolder / "s/AppInfo.txt");
        realFolderArchive = readFile(appFolder / "s/AppData.zip");
        realSingleArchive = readFile(appFolder / "s.zip");
        // Both layouts were backed up under the one name "s". The tests likewise remove s.zip
        // before their folder cases, so that "s" stands for a single backup at a time.
        fs::remove_all(appFolder / "s");
        // What the data folder holds when a restore begins, unlike any backup.
        current = original;
        // Without this extra file a refused restore and a complete restore of the original would
        // leave the same tree, and the checks could not tell them apart.
        current["current.txt"] = "the data before the restore";
    }

    // The archive of the layout with these entries: at the root, or under "AppData/" beside the
    // description.
    std::string archiveOf(bool single, std::vector<ZipEntryBytes> entries) const
    {
        // The prefix goes in front of hostile names too: "../escaped.txt" becomes
        // "AppData/../escaped.txt". A differing local name gets the same prefix, so it still
        // differs only in the part the case is about.
        if (single) {
            for (ZipEntryBytes& entry : entries) {
                entry.name = "AppData/" + entry.name;
                if (entry.localName)
                    entry.localName = "AppData/" + *entry.localName;
            }
            entries.push_back(file("AppInfo.txt", description, true));
        }
        return zipBytes(entries);
    }

    std::vector<Case> damaged(const std::string& real) const
    {
        // The offsets depend on the names and sizes in this archive, so they are worked out anew
        // for each layout.
        const ZipLayout at = zipLayout(real);
        // The cuts range from an empty file, through a bare signature (4) and a local header
        // without its name (30), to an archive lacking just its last byte. The original is the one
        // tree a success may leave.
        std::vector<Case> cases;
        for (const std::size_t size :
             {std::size_t(0), std::size_t(4), std::size_t(30), real.size() / 3, real.size() / 2, at.centralDirectory,
              at.centralDirectory + 10, at.endRecord, real.size() - 10, real.size() - 1})
            cases.push_back({"truncated to " + std::to_string(size), real.substr(0, size), {original}});
        // Fixed offsets into the zip records: a name starts 30 bytes into a local header and 46
        // into a central record. With a first name of 12 bytes, "data" hits byte 30 + 12 + 5 = 47.
        // Numbers are stored low byte first, so a flip in a field's first byte changes it by one:
        // a count of 6 reads as 7.
        const std::pair<const char*, std::size_t> flips[] = {
            {"local signature", 0},
            {"local checksum", 14},
            {"local name", 30},
            {"data", 30 + at.firstNameLength + 5},
            {"middle", real.size() / 2},
            {"central signature", at.centralDirectory},
            {"central method", at.centralDirectory + 10},
            {"central checksum", at.centralDirectory + 16},
            {"central compressed size", at.centralDirectory + 20},
            {"central size", at.centralDirectory + 24},
            {"central name length", at.centralDirectory + 28},
            {"central offset", at.centralDirectory + 42},
            {"central name of a folder", at.centralDirectory + 46},
            {"central name of a file", at.firstFileRecord + 46 + 1},
            {"end signature", at.endRecord},
            {"end count", at.endRecord + 10},
            {"end directory size", at.endRecord + 12},
            {"end directory offset", at.endRecord + 16},
        };
        for (const auto& [where, offset] : flips)
            cases.push_back({std::string("bit flipped in ") + where, flipped(real, offset), {original}});
        return cases;
    }

    std::vector<Case> hostile(bool single) const
    {
        // Beside the phone, and so within the tree that restoreFrom outlines: a file written there
        // would be noticed.
        const fs::path outside = rig.phone().parent_path() / "escaped.txt";
        // The good entry comes first, so a restore that writes as it reads would already have
        // changed the data folder when it meets the bad name.
        const auto one = [&](const std::string& name) {
            return archiveOf(single, {file("ok.txt", "fine"), file(name, "escaped")});
        };
        std::vector<Case> cases;
        // Covers parent steps with either slash, drive letters, a leading backslash, "." and empty
        // parts, and a folder entry. The last name is built with its length of 7, as a plain
        // literal would end at the NUL and leave just "a".
        for (const std::string& name : std::initializer_list<std::string>{
                 "../escaped.txt", "LocalState/../../escaped.txt", "../../../../../escaped.txt", "..\\escaped.txt",
                 "LocalState\\..\\..\\escaped.txt", "C:\\escaped.txt", "C:/escaped.txt", "C:escaped.txt",
                 "\\escaped.txt", "./escaped.txt", "a//escaped.txt", "../escaped/", std::string("a\0b.txt", 7)})
            cases.push_back({"name " + name, one(name), {}});
        // In the single layout the prefix turns this into "AppData/" followed by a second slash,
        // so there the case tests an empty path part instead.
        cases.push_back({"absolute name", one(outside.string()), {}});
        // Longer than the 255 bytes that common Linux file systems allow for one name.
        cases.push_back({"name too long", one(std::string(300, 'x')), {}});
        // Read as a separator, or kept in the name: either stays inside.
        cases.push_back({"backslashes",
                         one("LocalState\\inner.txt"),
                         {emptied({{"ok.txt", "fine"}, {"LocalState/inner.txt", "escaped"}}),
                          emptied({{"ok.txt", "fine"}, {"LocalState\\inner.txt", "escaped"}})}});

        // The folder really exists, so a write through the link would succeed and show in the
        // outline. It is made before restoreFrom takes its first outline and does not itself count
        // as a change.
        const std::string target = (rig.phone().parent_path() / "linked").string();
        fs::create_directories(target);
        cases.push_back({"symlink entry",
                         archiveOf(single, {link("link", target), file("link/escaped.txt", "through the link")}),
                         {}});
        // wholeTree names a link "link@", so the plain key "link" demands a regular file holding
        // the target path as text; a real link would fail the case.
        cases.push_back({"symlink alone", archiveOf(single, {link("link", target)}), {emptied({{"link", target}})}});
        cases.push_back({"duplicate names", archiveOf(single, {file("a.txt", "one"), file("a.txt", "two")}), {}});
        cases.push_back(
            {"names differing in case", archiveOf(single, {file("a.txt", "one"), file("A.TXT", "two")}), {}});
        // The second entry needs a folder "A", which clashes with the file "a" once case is
        // ignored.
        cases.push_back(
            {"file and folder of one name", archiveOf(single, {file("a", "one"), file("A/b.txt", "two")}), {}});
        cases.push_back(
            {"huge declared size", archiveOf(single, {declared(file("big.txt", "small"), 0xfffffff0u)}), {}});
        cases.push_back({"declared size too small, stored",
                         archiveOf(single, {declared(file("big.txt", std::string(5000, 'x')), 10)}),
                         {}});
        // 24 MiB of zeros pack into very little. Stated honestly they must restore in full, so a
        // high ratio alone is no ground for refusal; the same data declared as 1000 bytes must be
        // refused.
        const std::string zeros(24 << 20, '\0');
        cases.push_back({"high ratio, declared",
                         archiveOf(single, {file("zeros.bin", zeros, true)}),
                         {emptied({{"zeros.bin", zeros}})}});
        cases.push_back(
            {"high ratio, declared small", archiveOf(single, {declared(file("zeros.bin", zeros, true), 1000)}), {}});
        // The central directory's name decides: the content must land in a.txt, and the local
        // header's name must have no effect.
        ZipEntryBytes differing = file("a.txt", "data");
        differing.localName = "../escaped.txt";
        cases.push_back({"local name differs", archiveOf(single, {differing}), {emptied({{"a.txt", "data"}})}});
        return cases;
    }

    // What a restore of these files leaves: the folders directly in the data folder stay, emptied.
    FileTree emptied(const FileTree& files) const
    {
        // A name counts as a top folder when its first slash is also its last character:
        // "LocalState/" stays, "LocalState/saves/" does not. Files of the old data, current.txt
        // among them, are not carried over.
        FileTree tree = files;
        for (const auto& [name, content] : current)
            if (name.ends_with('/') && name.find('/') == name.size() - 1)
                tree[name] = "";
        return tree;
    }

    // Puts the archive in place of the backup's, restores it and judges what the restore did.
    void restoreFrom(bool single, const Case& c)
    {
        SCOPED_TRACE(std::string(single ? "single file: " : "folder: ") + c.what);
        const fs::path archive = single ? appFolder / "s.zip" : appFolder / "s/AppData.zip";
        if (!single) {
            fs::create_directories(appFolder / "s");
            writeFile(appFolder / "s/AppInfo.txt", description);
        }
        writeFile(archive, c.archive);
        // Set afresh for each case, because an earlier one may have restored successfully and
        // replaced the data.
        rig.setData(notes, current);
        const fs::path root = rig.phone().parent_path();
        // Taken after the archive and the data are in place, so that the driver's run is all that
        // happens between the two outlines.
        const auto before = outline(root, data);

        const DriveRun run = rig.drive({QStringLiteral("restore"), rig.backupsArg(), notes, QStringLiteral("s")});
        EXPECT_FALSE(run.crashed) << run.errors;
        // wholeTree shows links as well, so a link left in the data folder makes the comparison
        // fail.
        const FileTree after = wholeTree(data);
        if (run.exitCode == 0) {
            if (c.exact.empty())
                ADD_FAILURE() << "restored from an archive that must be refused";
            else if (std::find(c.exact.begin(), c.exact.end(), after) == c.exact.end())
                EXPECT_TRUE(sameTree(after, c.exact.front())) << "restored, but not exactly";
        } else {
            // Exit code 1 is the only accepted way to refuse; a run ended by a signal or with
            // another code fails here even if the data is intact.
            EXPECT_EQ(run.exitCode, 1) << run.errors;
            EXPECT_TRUE(sameTree(after, current)) << "refused, but the data folder changed";
        }
        EXPECT_EQ(outline(root, data), before) << "something outside the data folder changed";
        // Cleared after the second outline, since removing it sooner would itself count as a
        // change. The next case then starts without this one's backup.
        fs::remove(archive);
        if (!single)
            fs::remove_all(appFolder / "s");
    }

    FaultRig rig;
    QString notes;
    fs::path data;
    fs::path appFolder;
    FileTree original;
    FileTree current;
    // The real AppInfo.txt, reused with every made-up archive so that the archive's entries are
    // what a case puts to the test.
    std::string description;
    std::string realFolderArchive;
    std::string realSingleArchive;
};

TEST_F(HostileArchiveTest, DamagedArchivesRestoreExactlyOrNotAtAll)
{
    fs::remove(appFolder / "s.zip");
    for (const Case& c : damaged(realFolderArchive))
        restoreFrom(false, c);
    for (const Case& c : damaged(realSingleArchive))
        restoreFrom(true, c);
}

TEST_F(HostileArchiveTest, HostileArchivesWriteNothingOutsideTheDataFolder)
{
    fs::remove(appFolder / "s.zip");
    // The folder layout goes first, while s.zip is absent; restoreFrom removes "s" after each
    // case, so the single-file cases then have the name to themselves.
    for (const bool single : {false, true}) {
        for (const Case& c : hostile(single))
            restoreFrom(single, c);
    }
}

} // namespace

} // namespace faults
