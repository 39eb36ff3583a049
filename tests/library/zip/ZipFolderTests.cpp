/*
 * Packs real temporary folders into ZIP files and reads the results back from disk. Most tests lay
 * out a tree below tmp/d, create an archive file and run both through the blocking zip() wrapper,
 * then compare entry names, contents and validity with the zip_tests helpers. The others call
 * CopyAhead, AddFolder, AddFile or AddTextAsFile on an archive they open themselves, and close it
 * before reading it back. Expected names are compared as lists, so the order of the entries is
 * checked along with the names.
 */
#include "ArchiveFixtures.h"
#include "support/Wait.h"

#include "library/helpers/zip/ZipFolder.h"
#include "library/helpers/zip/ZipPaths.h"
#include "library/helpers/zip/ZipStreamAhead.h"
#include "library/helpers/zip/ZipText.h"

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

#include <fcntl.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

using namespace OrvHelper::ZipHelper;
using platform::CompressionLevel;
using testing_support::TempDir;

namespace {

// Lays out files and folders below tmp/d: a path ending with "/" is a folder.
platform::StorageFolder layOut(const TempDir& tmp, const std::vector<std::string>& items)
{
    // Made even when items is empty, because the cases with an empty source still need a folder to
    // open.
    tmp.mkdir("d");
    for (const auto& item : items) {
        // "e/" becomes the folder d/e, while "s/b.txt" becomes a file holding "content of
        // s/b.txt". No mkdir precedes the latter, so write() has to create the missing folder s.
        if (item.ends_with('/'))
            tmp.mkdir("d/" + item);
        else
            tmp.write("d/" + item, QByteArray::fromStdString("content of " + item));
    }
    return platform::StorageFolder::fromPath(tmp.qpath("d"));
}

platform::StorageFile emptyFile(const TempDir& tmp, const std::string& name)
{
    // The file exists with a length of zero, which packing takes as a new archive; a file with
    // other content that is no archive is an error.
    tmp.write(name, {});
    return platform::StorageFile::fromPath(tmp.qpath(name));
}

// Runs the coroutine to its end before returning, so callbacks may refer to locals of the test.
// Exceptions from the coroutine come out of this call, which the EXPECT_THROW checks rely on.
void zip(const platform::StorageFolder& folder, const platform::StorageFile& file, const QString& parent,
         bool includeFolder, bool includeEmpty, ArchiveAction done = {}, ArchiveAction doneAsync = {},
         std::stop_token token = {}, CompressionLevel level = CompressionLevel::Optimal)
{
    // The parameter order differs from the wrapper's: level, buffer size and token come before the
    // two flags. The synchronous action is passed first although it is called last.
    testing_support::wait(ZipFolderAsync(folder, file, parent, level, DefaultBufferSize, token, includeFolder,
                                         includeEmpty, std::move(done), std::move(doneAsync)));
}

QByteArray pattern(qsizetype size, int seed)
{
    QByteArray bytes(size, '\0');
    // The byte at i depends on i + seed: with seed 1 the first is 7919 >> 3 = 989, cut to its low
    // byte 221. Neighbouring bytes always differ, so a single lost or doubled byte shifts the rest
    // and shows up in the comparison.
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(((i + seed) * 7919) >> 3);
    return bytes;
}

constexpr qsizetype kMiB = 1 << 20;

} // namespace

TEST(ZipFolder, LayoutsAndPrefixes)
{
    struct Case {
        const char* title;
        std::vector<std::string> items;
        // Prefix put before each entry name; an empty one packs at the root.
        QString parent;
        bool includeFolder;
        bool includeEmpty;
        QStringList expected;
    };
    // One file at the top and one in a subfolder, enough to show what each combination of prefix
    // and folder name does to both levels.
    const std::vector<std::string> nested{"a.txt", "s/b.txt"};
    // Files of a folder come before its subfolders, whatever order the items were created in: the
    // deeper tree creates s/t/c.txt first, yet s/b.txt is expected ahead of it. With includeFolder
    // the name d goes between the parent and the path, so "Apps/" and a.txt give Apps/d/a.txt.
    const Case cases[] = {
        {"files before subfolders, at the root", nested, {}, false, false, {"a.txt", "s/b.txt"}},
        {"under the folder's own name", nested, {}, true, false, {"d/a.txt", "d/s/b.txt"}},
        {"a run of trailing separators counts as one",
         nested,
         "AppData//",
         false,
         false,
         {"AppData/a.txt", "AppData/s/b.txt"}},
        {"parent and folder name", nested, "Apps/", true, false, {"Apps/d/a.txt", "Apps/d/s/b.txt"}},
        {"an empty folder recorded after its parent's files",
         {"a.txt", "e/", "s/b.txt"},
         {},
         false,
         true,
         {"a.txt", "e/", "s/b.txt"}},
        {"an empty folder without the flag", {"a.txt", "e/", "s/b.txt"}, {}, false, false, {"a.txt", "s/b.txt"}},
        {"only the empty subfolder gets an entry", {"only/"}, "AppData/", false, true, {"AppData/only/"}},
        {"an empty source under a prefix", {}, "AppData/", false, true, {"AppData/"}},
        {"an empty source at the root is an archive without entries", {}, {}, false, true, {}},
        {"a deeper tree, depth first",
         {"s/t/c.txt", "s/b.txt", "u/d.txt"},
         {},
         false,
         false,
         {"s/b.txt", "s/t/c.txt", "u/d.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // A fresh directory for each case, since packing into an archive left by the previous one
        // would append to it. The archive lies beside d and not in it, so it is no part of the
        // tree being packed.
        TempDir tmp;
        const auto folder = layOut(tmp, c.items);
        const auto file = emptyFile(tmp, "out.zip");
        zip(folder, file, c.parent, c.includeFolder, c.includeEmpty);
        EXPECT_EQ(zip_tests::entryNames(file.path()), c.expected);
    }
}

// A folder of many files is read ahead of the archive's writer, small files whole, larger ones
// streamed and the largest read blocks ahead on a thread of their own, stored ones handed over in
// those blocks; the entries, their order and their content are the same either way.
TEST(ZipFolder, ContentIsStreamedWhole)
{
    // The same four files are packed alone, then among 40 small ones, then alone again but stored
    // without compression.
    for (const auto& [notes, level] : {std::pair{0, CompressionLevel::Optimal},
                                       {40, CompressionLevel::Optimal},
                                       {0, CompressionLevel::NoCompression}}) {
        SCOPED_TRACE(testing::Message() << notes << " notes, level " << int(level));
        TempDir tmp;
        // The non-empty sizes are a few bytes over a round figure, so that each copy ends with a
        // short piece; empty.txt covers a file that has no bytes at all. The map keeps the names
        // sorted, and the expected entry order below is taken from it.
        std::map<QString, QByteArray> files{{"big.bin", pattern(3 * DefaultBufferSize + 17, 1)},
                                            {"larger.bin", pattern(600 * 1024 + 3, 2)},
                                            {"largest.bin", pattern(2 * kMiB + 5, 3)},
                                            {"empty.txt", {}}};
        // Sizes run from 100 bytes for note-00 to 100 + 97 * 39 = 3883 for note-39. The number is
        // padded to two digits so that sorting by name also sorts by number.
        for (int i = 0; i < notes; ++i)
            files[QStringLiteral("note-%1.txt").arg(i, 2, 10, QLatin1Char('0'))] = pattern(100 + 97 * i, i);
        // Times of their own, a day apart, so that one file's time cannot pass for another's.
        int day = 0;
        for (const auto& [name, content] : files) {
            tmp.write("d/" + name.toStdString(), content);
            const std::filesystem::path path = tmp.path() / ("d/" + name.toStdString());
            std::filesystem::last_write_time(path,
                                             std::filesystem::last_write_time(path) - std::chrono::hours(24 * ++day));
        }
        const auto file = emptyFile(tmp, "out.zip");
        zip(platform::StorageFolder::fromPath(tmp.qpath("d")), file, "AppData/", false, false, {}, {}, {}, level);

        EXPECT_TRUE(zip_tests::archiveTestsClean(file.path()));
        QStringList expected;
        for (const auto& [name, content] : files) {
            expected << "AppData/" + name;
            EXPECT_EQ(zip_tests::entryContent(file.path(), "AppData/" + name), content) << name.toStdString();
        }
        EXPECT_EQ(zip_tests::entryNames(file.path()), expected);
        // Each entry carries its own file's time, to the second the archive keeps.
        platform::ZipArchive archive(file, platform::ZipArchiveMode::Read);
        for (const auto& [name, content] : files) {
            const auto source = platform::StorageFile::fromPath(tmp.qpath("d/" + name.toStdString()));
            // The time is optional, so the assertion after this line has to stop the test before
            // an empty value is dereferenced.
            const std::optional<qint64> stored = archive.getEntry("AppData/" + name)->lastWriteTime();
            ASSERT_TRUE(stored) << name.toStdString();
            EXPECT_LT(std::abs(*stored - source.dateModifiedTicks()), 10'000'000) << name.toStdString();
        }
    }
}

// A large file changed after it was opened, while its blocks are read ahead, goes in as a plain copy
// takes it: read to its end at the time, whatever its length was at the open; a file removed while
// open is read whole. A set token writes nothing more; a read that fails raises its error, naming it.
TEST(ZipFolder, ALargeFileIsCopiedAsReadWhateverItsLengthAtTheOpen)
{
    namespace fs = std::filesystem;
    // 3 MiB and 11 bytes, no whole multiple of the kMiB given to CopyAhead, so the end of the file
    // does not fall on a round boundary.
    const QByteArray original = pattern(3 * kMiB + 11, 4);
    // Made with another seed than the original, so the appended part cannot be mistaken for the
    // file's beginning read twice. The grown file has 4 MiB + 14 bytes.
    const QByteArray added = pattern(kMiB + 3, 5);
    const struct {
        const char* title;
        // Applied to the file on disk after the source stream has been opened and before anything
        // is copied from it.
        std::function<void(const fs::path&)> change;
        QByteArray expected;
        // Defaults to false; only the last case sets it.
        bool cancelled = false;
    } cases[] = {
        {"unchanged", [](const fs::path&) {}, original},
        {"grown",
         [&](const fs::path& p) {
             // The temporary stream is destroyed at the end of this statement, which flushes the
             // bytes to the file before the copy starts.
             std::ofstream(p, std::ios::binary | std::ios::app).write(added.data(), added.size());
         },
         original + added},
        {"shrunk", [](const fs::path& p) { fs::resize_file(p, kMiB + 7); }, original.first(kMiB + 7)},
        {"emptied", [](const fs::path& p) { fs::resize_file(p, 0); }, {}},
        {"removed", [](const fs::path& p) { fs::remove(p); }, original},
        {"cancelled", [](const fs::path&) {}, {}, true},
    };
    for (const auto& c : cases) {
        for (const CompressionLevel level : {CompressionLevel::Optimal, CompressionLevel::NoCompression}) {
            SCOPED_TRACE(testing::Message() << c.title << ", level " << int(level));
            TempDir tmp;
            tmp.write("large.bin", original);
            const auto source =
                platform::StorageFile::fromPath(tmp.qpath("large.bin")).open(platform::FileAccessMode::Read);
            // Must follow the open, or the stream would simply see the new length. Removal works
            // because an open descriptor keeps the file's data reachable on POSIX systems after
            // its name is gone.
            c.change(tmp.path() / "large.bin");
            const auto file = emptyFile(tmp, "out.zip");
            platform::ZipArchive archive(file, platform::ZipArchiveMode::Create);
            // The announced length is that of the original in all cases, so the entry also has to
            // cope with more or fewer bytes than it was told to expect: 3 MiB + 11 announced
            // against 4 MiB + 14 written for the grown file.
            const auto target = archive.createEntry("large.bin", level)->open(quint64(original.size()));
            std::stop_source stop;
            if (c.cancelled)
                stop.request_stop();
            // With the stop already requested this returns without an exception and without
            // copying a byte, and the entry must still end up valid and empty.
            CopyAhead(*source, *target, kMiB, stop.get_token());
            // The entry is finished first, then the archive is closed, and only then is the file
            // examined, because the directory that readers start from goes in at the close.
            target->finish();
            archive.close();
            EXPECT_TRUE(zip_tests::archiveTestsClean(file.path()));
            EXPECT_EQ(zip_tests::entryContent(file.path(), "large.bin"), c.expected);
        }
    }

    TempDir tmp;
    tmp.mkdir("folder");
    const QString folder = tmp.qpath("folder");
    // A directory can be opened read-only but not read, so the open succeeds and the error arises
    // from the first read. The path is handed over separately because a descriptor alone does not
    // carry a name for the error.
    platform::FileStream unreadable(::open((tmp.path() / "folder").c_str(), O_RDONLY | O_CLOEXEC), QIODevice::ReadOnly,
                                    folder);
    const auto file = emptyFile(tmp, "out.zip");
    platform::ZipArchive archive(file, platform::ZipArchiveMode::Create);
    const auto target = archive.createEntry("large.bin", CompressionLevel::NoCompression)->open();
    try {
        CopyAhead(unreadable, *target, kMiB, {});
        // Reached only when CopyAhead returns normally; without it a swallowed error would let the
        // test pass.
        ADD_FAILURE() << "the failed read went unnoticed";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.path(), folder);
    }
}

TEST(ZipFolder, AppendsToAnExistingArchive)
{
    TempDir tmp;
    const auto folder = layOut(tmp, {"a.txt"});
    // The second name is chosen to collide with the file that the folder brings in.
    zip_tests::writeArchive(tmp.qpath("out.zip"), {{"old.txt", "old"}, {"a.txt", "older a"}});
    const auto file = platform::StorageFile::fromPath(tmp.qpath("out.zip"));

    zip(folder, file, {}, false, false);

    // Nothing is replaced: a name already present is added once more.
    EXPECT_EQ(zip_tests::entryNames(file.path()), (QStringList{"old.txt", "a.txt", "a.txt"}));
    // Only old.txt is looked up by name, since a.txt now stands for two entries.
    EXPECT_EQ(zip_tests::entryContent(file.path(), "old.txt"), "old");
    EXPECT_TRUE(zip_tests::archiveTestsClean(file.path()));
}

TEST(ZipFolder, CompletionFunctionsAddToTheOpenArchive)
{
    TempDir tmp;
    const auto folder = layOut(tmp, {"a.txt"});
    const auto file = emptyFile(tmp, "out.zip");
    // Records the order of the calls: the asynchronous action runs before the synchronous one,
    // although zip() takes them the other way round.
    QStringList calls;
    zip(
        folder, file, "AppData/", false, false, [&](platform::ZipArchive&) { calls << "done"; },
        [&](platform::ZipArchive& archive) {
            calls << "done async";
            // The letters outside ASCII show that the text is stored as UTF-8. The entry is added
            // while the archive is still open, so it follows those of the folder.
            AddTextAsFile(archive, "AppInfo.txt", QString::fromUtf8("{\"Name\": \"Žluťoučký\"}"),
                          CompressionLevel::Optimal);
        });

    EXPECT_EQ(calls, (QStringList{"done async", "done"}));
    EXPECT_EQ(zip_tests::entryNames(file.path()), (QStringList{"AppData/a.txt", "AppInfo.txt"}));
    EXPECT_EQ(zip_tests::entryContent(file.path(), "AppInfo.txt"), "{\"Name\": \"Žluťoučký\"}");
}

TEST(ZipFolder, ATokenSetBeforeTheCallOpensNothing)
{
    TempDir tmp;
    const auto folder = layOut(tmp, {"a.txt"});
    const auto file = emptyFile(tmp, "out.zip");
    std::stop_source stop;
    stop.request_stop();
    bool called = false;
    // Serves as both actions, so a call to either one is noticed.
    const auto mark = [&](platform::ZipArchive&) { called = true; };

    EXPECT_THROW(zip(folder, file, {}, false, false, mark, mark, stop.get_token()), platform::OperationCanceledError);
    EXPECT_FALSE(called);
    // Even an archive without entries has an end record, so a size of zero shows that nothing was
    // written.
    EXPECT_EQ(std::filesystem::file_size(file.hostPath()), 0u);
}

// A cancellation the folder's own loops never see (it came during its last item) still makes the
// folder incomplete, so the completion functions are skipped.
TEST(ZipFolder, AddFolderAnswersFalseWheneverTheTokenIsSet)
{
    TempDir tmp;
    tmp.mkdir("empty");
    tmp.write("full/a.txt", "a");
    const auto file = emptyFile(tmp, "out.zip");
    std::stop_source stop;
    stop.request_stop();

    platform::ZipArchive archive(file, platform::ZipArchiveMode::Update);
    // The folder has no items, so no step of a loop could notice the token; the answer must come
    // from a check of the token itself.
    EXPECT_FALSE(AddFolder(archive, platform::StorageFolder::fromPath(tmp.qpath("empty")), "e/",
                           CompressionLevel::Optimal, DefaultBufferSize, stop.get_token(), false));
    EXPECT_FALSE(AddFolder(archive, platform::StorageFolder::fromPath(tmp.qpath("full")), {}, CompressionLevel::Optimal,
                           DefaultBufferSize, stop.get_token(), false));
    // Same folder without a token: true here shows that the false above came from the cancellation
    // and not from the folder being empty. Nothing is recorded for it, as the names below confirm.
    EXPECT_TRUE(AddFolder(archive, platform::StorageFolder::fromPath(tmp.qpath("empty")), "e/",
                          CompressionLevel::Optimal, DefaultBufferSize, {}, false));
    // A cancelled copy keeps its entry, without the bytes not yet copied.
    EXPECT_FALSE(AddFile(archive, platform::StorageFile::fromPath(tmp.qpath("full/a.txt")), "cut/",
                         CompressionLevel::Optimal, DefaultBufferSize, stop.get_token()));
    archive.close();
    // The cancelled AddFolder over "full" left no entry for its file; only the direct AddFile call
    // did.
    EXPECT_EQ(zip_tests::entryNames(file.path()), QStringList{"cut/a.txt"});
    EXPECT_EQ(zip_tests::entryContent(file.path(), "cut/a.txt"), QByteArray());
}

TEST(ZipFolder, TheArchiveIsNotAddedToItself)
{
    TempDir tmp;
    const auto folder = layOut(tmp, {"a.txt", "s/b.txt"});
    // The archive file lies inside the tree it is about to receive, next to s/b.txt.
    tmp.write("d/s/backup.zip", {});
    std::filesystem::create_directory_symlink(tmp.path() / "d", tmp.path() / "link");

    // Reached once by the folder's own path and once through a link to it.
    for (const char* path : {"d/s/backup.zip", "link/s/backup.zip"}) {
        SCOPED_TRACE(path);
        // The first round leaves a finished archive here; without emptying it the second would
        // append the same two names again.
        std::filesystem::resize_file(tmp.path() / "d/s/backup.zip", 0);
        // Through the link the path reads link/s/backup.zip while the folder lists d/s/backup.zip,
        // so comparing the two as text would not find them to be the same file.
        const auto file = platform::StorageFile::fromPath(tmp.qpath(path));
        zip(folder, file, {}, false, true);
        EXPECT_EQ(zip_tests::entryNames(file.path()), (QStringList{"a.txt", "s/b.txt"}));
        EXPECT_TRUE(zip_tests::archiveTestsClean(file.path()));
    }
}

TEST(ZipFolder, AFileThatIsNoArchiveIsAnErrorAndStaysAsItWas)
{
    TempDir tmp;
    const auto folder = layOut(tmp, {"a.txt"});
    // Not empty and without any ZIP record, unlike the zero-length files that the other tests let
    // become archives.
    const QByteArray notes(5000, 'n');
    tmp.write("notes.zip", notes);

    EXPECT_THROW(zip(folder, platform::StorageFile::fromPath(tmp.qpath("notes.zip")), {}, false, false),
                 platform::Error);
    // The content has to be judged before the first write, or the file would already be changed
    // when the error is raised.
    EXPECT_EQ(tmp.read("notes.zip"), notes);
}

TEST(ZipText, EmptyAndNullTextsGiveEmptyEntries)
{
    TempDir tmp;
    const auto file = emptyFile(tmp, "out.zip");
    platform::ZipArchive archive(file, platform::ZipArchiveMode::Create);
    // Qt tells a null string from an empty one; both must give an entry of zero bytes rather than
    // none or an error.
    AddTextAsFile(archive, "null.txt", QString(), CompressionLevel::Optimal);
    AddTextAsFile(archive, "empty.txt", QStringLiteral(""), CompressionLevel::Optimal);
    archive.close();

    EXPECT_EQ(zip_tests::entryNames(file.path()), (QStringList{"null.txt", "empty.txt"}));
    EXPECT_EQ(zip_tests::entryContent(file.path(), "null.txt"), QByteArray());
    EXPECT_EQ(zip_tests::entryContent(file.path(), "empty.txt"), QByteArray());
    EXPECT_TRUE(zip_tests::archiveTestsClean(file.path()));
}
