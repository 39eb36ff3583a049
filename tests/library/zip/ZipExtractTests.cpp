/*
 * Checks extraction of whole archives, folders and single files, both through UnZipToFolder on an
 * open archive and through UnZipToFolderAsync on a file. The central rule is that names and
 * obstacles are examined for the whole selection before the first write, so a refused archive
 * leaves the destination as it was. To prove this, tests put a harmless entry ahead of the bad one
 * and compare folder trees afterwards. Failures during writing are a separate case, where finished
 * files stay but no partial file may remain.
 */
#include "ArchiveFixtures.h"
#include "support/ReadOnlyFolder.h"
#include "support/Wait.h"

#include "library/helpers/zip/ZipExtract.h"
#include "library/helpers/zip/ZipPaths.h"

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

using namespace OrvHelper::ZipHelper;
using testing_support::TempDir;

namespace {

platform::StorageFile archiveOf(const TempDir& tmp, const zip_tests::Entries& entries)
{
    zip_tests::writeArchive(tmp.qpath("a.zip"), entries);
    return platform::StorageFile::fromPath(tmp.qpath("a.zip"));
}

// The folder is created inside tmp first, so the handle refers to one that exists.
platform::StorageFolder folderAt(const TempDir& tmp, const std::string& name)
{
    tmp.mkdir(name);
    return platform::StorageFolder::fromPath(tmp.qpath(name));
}

} // namespace

TEST(ZipExtract, TheWholeArchiveOverAnExistingFolder)
{
    TempDir tmp;
    // "d/e/" has no entry of its own and must be created for the sake of its file.
    const auto file = archiveOf(tmp, {{"a.txt", "new a"}, {"d/", {}}, {"d/e/f.txt", "f"}});
    const auto destination = folderAt(tmp, "out");
    // The old text is longer than "new a", so overwriting without truncating would leave its tail
    // behind.
    tmp.write("out/a.txt", "an older and longer a");
    // No entry has this name: extraction merges into folders and does not clear them.
    tmp.write("out/d/keep.txt", "kept");

    platform::ZipArchive archive(file, platform::ZipArchiveMode::Read);
    UnZipToFolder(archive, destination, {}, false, DefaultBufferSize, {});

    EXPECT_EQ(zip_tests::tree(tmp.path() / "out"), (QStringList{"a.txt", "d/", "d/e/", "d/e/f.txt", "d/keep.txt"}));
    EXPECT_EQ(tmp.read("out/a.txt"), "new a");
    EXPECT_EQ(tmp.read("out/d/e/f.txt"), "f");
    EXPECT_EQ(tmp.read("out/d/keep.txt"), "kept");
}

TEST(ZipExtract, WhatAPathExtracts)
{
    struct Case {
        QString path;
        bool childItemsOnly;
        QStringList expected;
    };
    // Two full buffers and five bytes more, so a copy loop must repeat and also handle a short
    // last read.
    const QByteArray big(2 * DefaultBufferSize + 5, 'b');
    const zip_tests::Entries entries{
        {"AppInfo.txt", "info"},  {"AppData/x.txt", "x"},   {"AppData/s/y.bin", big}, {"AppData/e/", {}},
        {"Apps/App1/x.txt", "1"}, {"Apps/App2/z.txt", "2"}, {"d/e/f.txt", "f"},       {"Empty/", {}},
    };
    // With childItemsOnly the targets are relative to the selected folder; without it they keep
    // the folder's last name only, so "Apps/App1/" yields "App1/" and not "Apps/App1/". Folder
    // paths ignore case, while "D/E/F.TXT" matches no file. A path that matches nothing extracts
    // nothing and raises no error.
    const Case cases[] = {
        {"AppData/", true, {"e/", "s/", "s/y.bin", "x.txt"}},
        {"appdata//", true, {"e/", "s/", "s/y.bin", "x.txt"}},
        {"AppData/", false, {"AppData/", "AppData/e/", "AppData/s/", "AppData/s/y.bin", "AppData/x.txt"}},
        {"Apps/App1/", false, {"App1/", "App1/x.txt"}},
        {"Apps/App1/", true, {"x.txt"}},
        {"d/e/f.txt", false, {"f.txt"}},
        {"D/E/F.TXT", false, {}},
        {"Missing/", true, {}},
        // The directory's own entry has no target left with childItemsOnly.
        {"Empty/", true, {}},
        {"Empty/", false, {"Empty/"}},
    };
    TempDir tmp;
    const auto file = archiveOf(tmp, entries);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString() + (c.childItemsOnly ? " children" : ""));
        // A fresh destination per case lets the tree be compared exactly; the archive is only read
        // and can be shared.
        TempDir out;
        testing_support::wait(UnZipToFolderAsync(file, platform::StorageFolder::fromPath(out.qpath()), c.path,
                                                 c.childItemsOnly, DefaultBufferSize, {}));
        EXPECT_EQ(zip_tests::tree(out.path()), c.expected);
        // contains() compares whole items, so this applies to the two cases where "s/y.bin" lies
        // directly under the destination.
        if (c.expected.contains("s/y.bin"))
            EXPECT_EQ(out.read("s/y.bin"), big);
    }
}

TEST(ZipExtract, HostileNamesFailBeforeAnythingIsWritten)
{
    struct Case {
        QString name;
        QString path;
        bool childItemsOnly;
    };
    // The names climb with either kind of slash, are absolute, or carry a drive or a share.
    // "a/../../x" is also selected through "a/", where it matches the prefix and still leaves the
    // folder. "a/./b" would stay inside, yet is refused as well.
    const Case cases[] = {
        {"../x", {}, false},
        {"a/../../x", {}, false},
        {"..\\x", {}, false},
        {"/abs", {}, false},
        {"C:x", {}, false},
        {"C:/x", {}, false},
        {"a\\..\\..\\x", {}, false},
        {"a/../../x", "a/", false},
        {"a/../../x", "a/", true},
        {"..\\x", "..\\x", false},
        {"\\\\host\\share\\x", {}, false},
        {"a/./b", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString() + " from \"" + c.path.toStdString() + "\"");
        TempDir tmp;
        // A harmless entry first, so that extracting in order would already have written something.
        const auto file = archiveOf(tmp, {{"a/ok.txt", "ok"}, {c.name, "hostile"}});
        // From three levels down a name such as "../x" would land in "deep/down", still within
        // tmp, where the final listing would reveal it.
        tmp.mkdir("deep/down/out");
        const auto destination = platform::StorageFolder::fromPath(tmp.qpath("deep/down/out"));
        try {
            testing_support::wait(
                UnZipToFolderAsync(file, destination, c.path, c.childItemsOnly, DefaultBufferSize, {}));
            ADD_FAILURE() << "extracted";
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.kind(), platform::ErrorKind::InvalidName);
            // The message must hold the name as it stands in the archive, not a normalised form.
            EXPECT_TRUE(error.message().contains(c.name)) << error.text().toStdString();
        }
        // Even "a/ok.txt" is absent, which shows that the names were checked before writing began.
        EXPECT_EQ(zip_tests::tree(tmp.path()), (QStringList{"a.zip", "deep/", "deep/down/", "deep/down/out/"}));
    }
}

TEST(ZipExtract, ATokenSetBeforeTheCallExtractsNothing)
{
    TempDir tmp;
    const auto file = archiveOf(tmp, {{"a.txt", "a"}});
    const auto destination = folderAt(tmp, "out");
    std::stop_source stop;
    stop.request_stop();

    // The two forms differ: the async one reports cancellation by throwing, while the one on an
    // open archive just returns.
    EXPECT_THROW(
        testing_support::wait(UnZipToFolderAsync(file, destination, {}, false, DefaultBufferSize, stop.get_token())),
        platform::OperationCanceledError);
    platform::ZipArchive archive(file, platform::ZipArchiveMode::Read);
    UnZipToFolder(archive, destination, {}, false, DefaultBufferSize, stop.get_token());
    EXPECT_TRUE(zip_tests::tree(tmp.path() / "out").isEmpty());
}

TEST(ZipExtract, AWriteProtectedArchiveExtracts)
{
    TempDir tmp;
    const auto file = archiveOf(tmp, {{"AppData/x.txt", "x"}});
    zip_tests::WriteProtection protection(file.hostPath());
    if (!protection.holds())
        GTEST_SKIP() << "this file system lets the file be written anyway";

    const auto destination = folderAt(tmp, "out");
    // childItemsOnly drops "AppData/", so the file lands directly in "out".
    testing_support::wait(UnZipToFolderAsync(file, destination, "AppData/", true, DefaultBufferSize, {}));
    EXPECT_EQ(tmp.read("out/x.txt"), "x");
}

TEST(ZipExtract, WhatStandsInTheWayIsRefusedBeforeAnythingIsWritten)
{
    struct Case {
        const char* what;
        zip_tests::Entries entries;
        platform::ErrorKind kind;
    };
    // The names refer to what is set up below: "file" is a file, "dir" a folder and "link" a link
    // to a folder. The "A/" and "a/" case needs no obstacle on disk, as the two entries clash with
    // each other.
    const Case cases[] = {
        {"a folder entry where a file stands", {{"ok.txt", "ok"}, {"file/", {}}}, platform::ErrorKind::WrongType},
        {"a file below a file", {{"ok.txt", "ok"}, {"file/x.txt", "x"}}, platform::ErrorKind::WrongType},
        {"a file where a folder stands", {{"ok.txt", "ok"}, {"dir", "x"}}, platform::ErrorKind::WrongType},
        {"a folder where a link stands", {{"ok.txt", "ok"}, {"link/x.txt", "x"}}, platform::ErrorKind::WrongType},
        {"one folder spelt two ways", {{"A/x.txt", "x"}, {"a/y.txt", "y"}}, platform::ErrorKind::AlreadyExists},
        {"a name storage refuses", {{"ok.txt", "ok"}, {"a:b", "x"}}, platform::ErrorKind::InvalidName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir tmp;
        const auto file = archiveOf(tmp, c.entries);
        const auto destination = folderAt(tmp, "out");
        tmp.write("out/file", "a file");
        tmp.mkdir("out/dir");
        tmp.mkdir("elsewhere");
        // The link leads out of the destination; following it would place x.txt in "elsewhere".
        std::filesystem::create_directory_symlink(tmp.path() / "elsewhere", tmp.path() / "out/link");
        const QStringList before = zip_tests::tree(tmp.path() / "out");
        platform::ZipArchive archive(file, platform::ZipArchiveMode::Read);
        try {
            UnZipToFolder(archive, destination, {}, false, DefaultBufferSize, {});
            ADD_FAILURE() << "extracted";
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.kind(), c.kind) << error.text().toStdString();
        }
        EXPECT_EQ(zip_tests::tree(tmp.path() / "out"), before);
        // The listing of "out" does not look behind the link, so its target is checked separately.
        EXPECT_TRUE(std::filesystem::is_empty(tmp.path() / "elsewhere"));
    }
}

// Files are written several at once: enough of them, of lengths from empty to a few buffers (77 KiB on
// average, large enough to go several at once), that every thread writes many, in three folders of
// which the middle one may refuse new files.
TEST(ZipExtract, ManyFilesAtOnceComeOutWholeAndAFailedWriteLeavesOnlyWholeFiles)
{
    constexpr int perFolder = 100;
    // The number is padded to three digits: ("a", 7) gives "a/f007.bin".
    const auto name = [](const char* folder, int i) {
        return QStringLiteral("%1/f%2.bin").arg(QLatin1String(folder)).arg(i, 3, 10, QChar('0'));
    };
    zip_tests::Entries entries;
    for (const char* folder : {"a", "b", "c"})
        for (int i = 0; i < perFolder; ++i) {
            // Lengths run from 0 to two full buffers: i = 0 gives an empty file, i = 1 gives 7919
            // bytes, and later products wrap round at the modulus.
            QByteArray content((i * 7919) % (2 * DefaultBufferSize + 1), char('A' + i % 26));
            // The fill letter repeats after 26 files, so f000 and f026 both use 'A'. Writing i at
            // every 997th byte tells them apart and exposes blocks that end up in the wrong file.
            for (qsizetype at = 0; at < content.size(); at += 997)
                content[at] = char(i);
            entries.emplace_back(name(folder, i), content);
        }
    TempDir tmp;
    const auto file = archiveOf(tmp, entries);
    platform::ZipArchive archive(file, platform::ZipArchiveMode::Read);
    // Every file under `out` is its entry, byte for byte.
    const auto filesAreWhole = [&](const std::string& out) {
        const QStringList present = zip_tests::tree(tmp.path() / out);
        for (const QString& item : present) {
            if (item.endsWith('/'))
                continue;
            const auto it =
                std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == item; });
            if (it == entries.end()) {
                ADD_FAILURE() << "not in the archive: " << item.toStdString();
                continue;
            }
            EXPECT_EQ(tmp.read(out + "/" + item.toStdString()), it->second) << item.toStdString();
        }
        // The listing is returned so that callers can also check which files are there; the loop
        // alone would accept an empty folder.
        return present;
    };

    UnZipToFolder(archive, folderAt(tmp, "all"), {}, false, DefaultBufferSize, {});
    // 300 files and the folders "a/", "b/" and "c/", which appear although the archive has no
    // entries for them: 303 items.
    EXPECT_EQ(filesAreWhole("all").size(), qsizetype(entries.size() + 3));

    const auto destination = folderAt(tmp, "out");
    // The folder has to exist before it can be locked, and extraction then meets it as an existing
    // folder.
    tmp.mkdir("out/b");
    testing_support::ReadOnlyFolder locked(tmp.path() / "out/b");
    if (!locked.holds())
        GTEST_SKIP() << "this file system lets the folder be written anyway";
    try {
        UnZipToFolder(archive, destination, {}, false, DefaultBufferSize, {});
        ADD_FAILURE() << "extracted";
    } catch (const platform::Error& error) {
        // The first file of the plan that fails is the one named.
        EXPECT_TRUE(error.path().endsWith(name("b", 0))) << error.text().toStdString();
    }
    // Files from "c" may or may not have been written by then. Nothing is expected of their
    // number, but those present must be whole.
    const QStringList present = filesAreWhole("out");
    // Every file before the failing one in plan order is there, and nothing in the refusing folder.
    for (int i = 0; i < perFolder; ++i)
        EXPECT_TRUE(present.contains(name("a", i))) << i;
    // The prefix is "b/f" because the folder "b/" itself is in the listing.
    EXPECT_FALSE(std::any_of(present.begin(), present.end(), [](const QString& n) { return n.startsWith("b/f"); }));
}
