/*
 * Checks the recursive size and copy walks of StorageHelper against one small tree that the
 * fixture builds on disk for each test. The file sizes are different powers of ten, so a sum or a
 * running total shows which files were counted and in what order. Both walks are tried with
 * storage objects and with plain paths, directly and as tasks run through testing_support::wait.
 * These forms are not interchangeable: the tests pin down where they differ on errors,
 * cancellation and existing targets.
 */
#include "support/TempDir.h"
#include "support/Wait.h"

#include "library/helpers/StorageHelperCopy.h"
#include "library/helpers/StorageHelperSize.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace OrvHelper;
namespace fs = std::filesystem;

namespace {

// a.bin 1, b.bin 10, sub/c.bin 100, sub/deep/d.bin 1000, z/e.bin 10000: 11111 bytes.
class TreeFixture : public testing::Test {
protected:
    void SetUp() override
    {
        dir.write("tree/a.bin", QByteArray(1, 'a'));
        dir.write("tree/b.bin", QByteArray(10, 'b'));
        dir.write("tree/sub/c.bin", QByteArray(100, 'c'));
        dir.write("tree/sub/deep/d.bin", QByteArray(1000, 'd'));
        dir.write("tree/z/e.bin", QByteArray(10000, 'e'));
        dir.mkdir("empty");
        tree.emplace(platform::StorageFolder::fromPath(dir.qpath("tree")));
    }

    testing_support::TempDir dir;
    // Optional because the folder object is built from a path that exists only after SetUp has
    // written the files.
    std::optional<platform::StorageFolder> tree;
};

TEST_F(TreeFixture, DirectorySizeSumsTheWholeTree)
{
    // The empty token never reports a stop, so the walk runs to its end: 1 + 10 + 100 + 1000 +
    // 10000 = 11111.
    EXPECT_EQ(StorageHelper::Calculate_DirectorySize(*tree, {}), 11111u);
    EXPECT_EQ(StorageHelper::Calculate_DirectorySize(dir.qpath("tree"), {}), 11111u);
    EXPECT_EQ(StorageHelper::Calculate_DirectorySize(platform::StorageFolder::fromPath(dir.qpath("empty")), {}), 0u);
    EXPECT_EQ(testing_support::wait(StorageHelper::Calculate_DirectorySize_async(*tree, {})), 11111u);
    EXPECT_EQ(testing_support::wait(StorageHelper::Calculate_DirectorySize_async(dir.qpath("tree"), {})), 11111u);
    EXPECT_EQ(StorageHelper::GetFileSize(platform::StorageFile::fromPath(dir.qpath("tree/b.bin"))), 10u);
}

TEST_F(TreeFixture, ProgressGrowsOverTheWholeTree)
{
    std::vector<quint64> reports;
    // Holds reports by reference, so the vector has to outlive the walk; it is read only after the
    // call or wait has returned.
    const auto record = [&reports](quint64 done) { reports.push_back(done); };
    EXPECT_EQ(testing_support::wait(StorageHelper::Calculate_DirectorySize_async(*tree, record, {})), 11111u);
    // One report per file, each the total so far: 1, 1 + 10, 11 + 100 and so on. This order also
    // fixes the walk: a folder's own files come before its subfolders, and sub before z.
    EXPECT_EQ(reports, (std::vector<quint64>{1, 11, 111, 1111, 11111}));

    reports.clear();
    // The 5 is where the reports start, not part of the result: the first report is 5 + 1 = 6 and
    // the last 11116, yet the call still returns 11111.
    EXPECT_EQ(StorageHelper::Calculate_DirectorySize(dir.qpath("tree"), record, 5, {}), 11111u);
    EXPECT_EQ(reports, (std::vector<quint64>{6, 16, 116, 1116, 11116})); // counted on from progressed
}

TEST_F(TreeFixture, CancellationGivesThePartialSum)
{
    std::stop_source stop;
    stop.request_stop();
    EXPECT_EQ(StorageHelper::Calculate_DirectorySize(*tree, stop.get_token()), 0u);
    // The same token that makes the direct call return its sum so far, here 0, makes the task end
    // in an exception.
    EXPECT_THROW(testing_support::wait(StorageHelper::Calculate_DirectorySize_async(*tree, stop.get_token())),
                 platform::OperationCanceledError);

    // Cancelled once the folder "sub" has its first file: the files of the top and c.bin count.
    for (const bool byPath : {false, true}) {
        SCOPED_TRACE(byPath);
        std::stop_source midway;
        const auto progress = [&midway](quint64 done) {
            // 111 is 1 + 10 + 100, the total right after sub/c.bin. The stop is thus requested
            // from inside the walk, one level below the top.
            if (done >= 111)
                midway.request_stop();
        };
        const quint64 total =
            byPath ? StorageHelper::Calculate_DirectorySize(dir.qpath("tree"), progress, 0, midway.get_token())
                   : StorageHelper::Calculate_DirectorySize(*tree, progress, 0, midway.get_token());
        // Neither the 1000 bytes in sub/deep nor the 10000 in z are added, so the stop must end
        // the walk of the upper folder as well as that of sub.
        EXPECT_EQ(total, 111u);
    }
}

TEST_F(TreeFixture, PathFormSwallowsErrorsAndStorageFormDoesNot)
{
    EXPECT_EQ(StorageHelper::Calculate_DirectorySize(dir.qpath("no such folder"), {}), 0u);
    // A path that names a file gives 0 just as a missing folder does, so a caller of the path form
    // cannot tell either from an empty folder.
    EXPECT_EQ(StorageHelper::Calculate_DirectorySize(dir.qpath("tree/a.bin"), {}), 0u);

    // The object is made while the folder still exists and the folder is removed afterwards, so
    // the error has to come from the walk itself. fs::remove deletes a directory only when it is
    // empty, as this one is.
    const auto gone = platform::StorageFolder::fromPath(dir.qpath("empty"));
    fs::remove(dir.path() / "empty");
    EXPECT_THROW(StorageHelper::Calculate_DirectorySize(gone, {}), platform::Error);
}

TEST_F(TreeFixture, CopyDirectoryCopiesTheTreeAndCountsByValue)
{
    dir.mkdir("target");
    const auto target = platform::StorageFolder::fromPath(dir.qpath("target"));
    // Both lists collect running counts, which are not totals: files ends on 3 after five copied
    // files, and folders on 2 after three copied folders.
    std::vector<int> files;
    std::vector<int> folders;
    testing_support::wait(StorageHelper::CopyDirectoryAsync(
        *tree, target, platform::NameCollisionOption::FailIfExists, {}, [&files](int n) { files.push_back(n); },
        [&folders](int n) { folders.push_back(n); }));

    EXPECT_EQ(dir.read("target/a.bin"), QByteArray(1, 'a'));
    EXPECT_EQ(dir.read("target/sub/deep/d.bin"), QByteArray(1000, 'd'));
    EXPECT_EQ(dir.read("target/z/e.bin"), QByteArray(10000, 'e'));
    // a, b; sub's c and deep's d count on from 2; z's e counts on from 2 again: nothing comes back up.
    EXPECT_EQ(files, (std::vector<int>{1, 2, 3, 4, 3}));
    EXPECT_EQ(folders, (std::vector<int>{1, 1, 2})); // deep inside sub; then sub and z
}

TEST_F(TreeFixture, CopyDirectorySkipsASubfolderWhoseNameAFileHolds)
{
    // Writing this file also creates the folder target, so the copy meets an existing target in
    // which the name sub is taken.
    dir.write("target/sub", "a file where a folder would go");
    const auto target = platform::StorageFolder::fromPath(dir.qpath("target"));
    StorageHelper::CopyDirectory(*tree, target, platform::NameCollisionOption::FailIfExists, {}, {}, 0, {}, 0);
    EXPECT_EQ(dir.read("target/sub"), QByteArray("a file where a folder would go"));
    // z comes after sub in the walk, so its file shows that the copy went on past the skipped
    // subfolder, even under FailIfExists.
    EXPECT_EQ(dir.read("target/z/e.bin"), QByteArray(10000, 'e'));
}

TEST_F(TreeFixture, CopyDirectoryCollisionsAndCancellation)
{
    // The clash is on a file this time, which FailIfExists reports as an error where a taken
    // subfolder name was only skipped.
    dir.write("target/a.bin", "mine");
    const auto target = platform::StorageFolder::fromPath(dir.qpath("target"));
    EXPECT_THROW(
        StorageHelper::CopyDirectory(*tree, target, platform::NameCollisionOption::FailIfExists, {}, {}, 0, {}, 0),
        platform::Error);
    EXPECT_EQ(dir.read("target/a.bin"), QByteArray("mine"));

    StorageHelper::CopyDirectory(*tree, target, platform::NameCollisionOption::ReplaceExisting, {}, {}, 0, {}, 0);
    EXPECT_EQ(dir.read("target/a.bin"), QByteArray(1, 'a'));

    std::stop_source stop;
    const auto target2 = platform::StorageFolder::fromPath(dir.qpath("empty"));
    // The file callback requests the stop as soon as a.bin is reported, so b.bin and the
    // subfolders are never reached. The direct call then returns normally and leaves the copied
    // file in place.
    StorageHelper::CopyDirectory(
        *tree, target2, platform::NameCollisionOption::FailIfExists, stop.get_token(),
        [&stop](int) { stop.request_stop(); }, 0, {}, 0);
    EXPECT_TRUE(fs::exists(dir.path() / "empty/a.bin"));
    EXPECT_FALSE(fs::exists(dir.path() / "empty/b.bin"));
    EXPECT_FALSE(fs::exists(dir.path() / "empty/sub"));
}

TEST_F(TreeFixture, CopyDirectoryByPathCreatesTheTargetAndOverwrites)
{
    // An older file of five bytes stands where 100 bytes will go. The path form takes no collision
    // option and replaces it.
    dir.write("copies/tree/sub/c.bin", "older");
    testing_support::wait(StorageHelper::CopyDirectoryAsync(dir.qpath("tree"), dir.qpath("copies/tree"), {}));
    EXPECT_EQ(dir.read("copies/tree/sub/c.bin"), QByteArray(100, 'c'));

    // None of new, deeper and tree exists yet, so the copy has to create the whole chain of
    // folders.
    StorageHelper::CopyDirectory(dir.qpath("tree"), dir.qpath("new/deeper/tree"), {});
    EXPECT_EQ(dir.read("new/deeper/tree/z/e.bin"), QByteArray(10000, 'e'));

    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(testing_support::wait(
                     StorageHelper::CopyDirectoryAsync(dir.qpath("tree"), dir.qpath("never"), stop.get_token())),
                 platform::OperationCanceledError);
    // With the token set beforehand the task fails before it creates the target folder, so nothing
    // is left to tidy up.
    EXPECT_FALSE(fs::exists(dir.path() / "never"));
}

} // namespace
