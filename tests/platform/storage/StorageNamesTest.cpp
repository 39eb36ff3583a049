// Names that could lead out of a folder, and links, pipes and sockets that storage must not follow.
#include "StorageTestSupport.h"

#include "platform/FileStream.h"
#include "platform/SafeWrite.h"
#include "platform/Storage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace platform;
using storage_test::contentOf;
using storage_test::namesOf;
using storage_test::namesOnDisk;

namespace {

// Passes only if the call throws an Error of kind InvalidName. A call that returns is a failure,
// and name serves only to say which input was at fault.
void expectInvalidName(const std::function<void()>& call, const QString& name)
{
    try {
        call();
        ADD_FAILURE() << "accepted " << name.toStdString();
    } catch (const Error& error) {
        EXPECT_EQ(error.kind(), ErrorKind::InvalidName) << name.toStdString();
    }
}

TEST(StorageNames, HostileNamesAreRefusedEverywhere)
{
    testing_support::TempDir dir;
    // The folder under test lies one level below the temporary root, so "../outside.txt" would
    // reach a real file if it were followed.
    dir.write("work/keep.txt", "kept");
    dir.write("outside.txt", "outside");
    const StorageFolder work = StorageFolder::fromPath(dir.qpath("work"));
    const StorageFile keep = *work.tryGetFile(QStringLiteral("keep.txt"));

    // The explicit length of 3 keeps the null character inside "a\0b". The last two names test
    // length in bytes: 256 x's take 256 bytes, and 128 é's take two bytes each in UTF-8, also 256,
    // though they are only 128 characters. Both are one over the usual limit of 255.
    const QString names[] = {QString(),
                             QStringLiteral("."),
                             QStringLiteral(".."),
                             QStringLiteral("a/b"),
                             QStringLiteral("../outside.txt"),
                             QString::fromUtf16(u"a\0b", 3),
                             QStringLiteral("..\\outside.txt"),
                             QStringLiteral("a:b"),
                             QString(256, u'x'),
                             QString(128, u'\u00e9')};
    for (const QString& name : names) {
        expectInvalidName([&] { checkName(name); }, name);
        // The lookups throw for such a name as well; an empty result would mean that the name is
        // valid but not there.
        expectInvalidName([&] { work.tryGetItem(name); }, name);
        expectInvalidName([&] { work.tryGetFolder(name); }, name);
        // Options are passed by number so that each is tried: a bad name must be refused whatever
        // the collision option says.
        for (int option = 0; option <= 3; ++option) {
            expectInvalidName([&] { work.createFolder(name, CreationCollisionOption(option)); }, name);
            expectInvalidName([&] { work.createFile(name, CreationCollisionOption(option)); }, name);
        }
        for (int option = 0; option <= 2; ++option)
            expectInvalidName([&] { keep.copyTo(work, name, NameCollisionOption(option)); }, name);
        // The constructor alone must refuse the name, before anything is written or committed.
        expectInvalidName([&] { AtomicFile file(work, name); }, name);
        expectInvalidName([&] { AtomicFolder folder(work, name); }, name);
    }
    // Nothing was created, replaced or deleted, here or above.
    EXPECT_EQ(namesOnDisk(dir.path()), QStringList({"outside.txt", "work"}));
    EXPECT_EQ(namesOnDisk(dir.path() / "work"), QStringList({"keep.txt"}));
    EXPECT_EQ(dir.read("outside.txt"), "outside");
    EXPECT_EQ(dir.read("work/keep.txt"), "kept");
}

// A folder holding a link to a folder outside, a link to a file outside, a pipe and a socket.
class LinksInFolder : public ::testing::Test {
protected:
    // A failed ASSERT here ends SetUp and skips the test body, but TearDown still runs.
    void SetUp() override
    {
        dir.write("outside/secret.txt", "secret");
        dir.write("work/real.txt", "real");
        dir.mkdir("work/sub");
        std::filesystem::create_directory_symlink(dir.path() / "outside", dir.path() / "work/dirlink");
        std::filesystem::create_symlink(dir.path() / "outside/secret.txt", dir.path() / "work/filelink");
        ASSERT_EQ(mkfifo((dir.path() / "work/pipe").c_str(), 0600), 0);
        // Zeroed because copy() below adds no terminating null.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string socketPath = (dir.path() / "work/socket").string();
        // Strictly less, so that one zero byte remains after the path.
        ASSERT_LT(socketPath.size(), sizeof(address.sun_path));
        socketPath.copy(address.sun_path, socketPath.size());
        socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
        // Binding is what creates the socket's entry in the folder; nothing needs to listen on it.
        ASSERT_EQ(bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    }
    void TearDown() override { close(socketFd); }

    // Shows that the links' target folder has neither gained nor lost a file and that its content
    // is unchanged. Tests call it after creating, swapping or deleting.
    void expectOutsideWhole() const
    {
        EXPECT_EQ(namesOnDisk(dir.path() / "outside"), QStringList({"secret.txt"}));
        EXPECT_EQ(dir.read("outside/secret.txt"), "secret");
    }

    testing_support::TempDir dir;
    // Stays -1 if SetUp stops before making the socket; close() then just returns an error.
    int socketFd = -1;
};

TEST_F(LinksInFolder, AreNeitherFilesNorFolders)
{
    const StorageFolder work = StorageFolder::fromPath(dir.qpath("work"));
    for (const char* name : {"dirlink", "filelink", "pipe", "socket"}) {
        // Such entries count as absent: the lookup gives an empty result and does not throw.
        EXPECT_FALSE(work.tryGetItem(QString::fromLatin1(name))) << name;
        EXPECT_FALSE(StorageFile::tryFromPath(dir.qpath(std::filesystem::path("work") / name))) << name;
    }
    // The folder holds six entries on disk, but only the plain file and the plain folder are
    // listed.
    EXPECT_EQ(namesOf(work.items()), QStringList({"real.txt", "sub"}));
    EXPECT_EQ(work.files().size(), 1u);
    EXPECT_EQ(work.folders().size(), 1u);
}

TEST_F(LinksInFolder, CreatingOverALinkNeverWritesItsTarget)
{
    const StorageFolder work = StorageFolder::fromPath(dir.qpath("work"));
    for (const char* link : {"dirlink", "filelink"}) {
        const QString name = QString::fromLatin1(link);
        // A link still takes up its name, so FailIfExists reports AlreadyExists. It is neither a
        // file nor a folder, so OpenIfExists reports WrongType, even when the link's target is of
        // the requested kind.
        for (auto [option, kind] : {std::pair(CreationCollisionOption::FailIfExists, ErrorKind::AlreadyExists),
                                    std::pair(CreationCollisionOption::OpenIfExists, ErrorKind::WrongType)}) {
            for (bool file : {true, false}) {
                try {
                    // The two calls return different types, and the casts to void let them share
                    // one conditional expression.
                    file ? (void)work.createFile(name, option) : (void)work.createFolder(name, option);
                    ADD_FAILURE() << "created over " << link;
                } catch (const Error& error) {
                    EXPECT_EQ(error.kind(), kind) << link;
                }
            }
        }
        // Numbering steps around the link, giving for example "dirlink (2)".
        EXPECT_EQ(work.createFile(name, CreationCollisionOption::GenerateUniqueName).name(), name + " (2)");
    }
    // Replacing removes the link itself and puts a real file in its place, so the write that
    // follows lands in the work folder and not in secret.txt.
    const StorageFile replaced = work.createFile(QStringLiteral("filelink"), CreationCollisionOption::ReplaceExisting);
    replaced.open(FileAccessMode::ReadWrite)->write("mine");
    EXPECT_FALSE(std::filesystem::is_symlink(dir.path() / "work/filelink"));
    EXPECT_EQ(dir.read("work/filelink"), "mine");
    work.createFolder(QStringLiteral("dirlink"), CreationCollisionOption::ReplaceExisting);
    EXPECT_FALSE(std::filesystem::is_symlink(dir.path() / "work/dirlink"));
    expectOutsideWhole();
}

TEST_F(LinksInFolder, AFileSwappedForALinkIsNotOpened)
{
    // The StorageFile is obtained while real.txt is still a plain file, then the file is swapped
    // for a link. The check made by fromPath is therefore not enough, and open() and size() must
    // look again.
    const StorageFile real = StorageFile::fromPath(dir.qpath("work/real.txt"));
    std::filesystem::remove(dir.path() / "work/real.txt");
    std::filesystem::create_symlink(dir.path() / "outside/secret.txt", dir.path() / "work/real.txt");
    for (auto mode : {FileAccessMode::Read, FileAccessMode::ReadWrite}) {
        try {
            real.open(mode);
            ADD_FAILURE() << "opened through a link";
        } catch (const Error& error) {
            // The error names the path that was asked for, not the link's target.
            EXPECT_EQ(error.path(), real.path());
        }
    }
    EXPECT_THROW(real.size(), Error);
    // Deleting the file deletes the link in its place.
    real.deleteItem();
    // symlink_status looks at the entry itself. Following a link would report on its target and
    // miss a link left behind.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir.path() / "work/real.txt")));
    expectOutsideWhole();
}

TEST_F(LinksInFolder, DeletingAFolderDeletesTheLinksNotTheirTargets)
{
    // Places a further link two levels down, so the recursive deletion must also treat links as
    // entries when it descends.
    dir.mkdir("work/sub/deeper");
    std::filesystem::create_directory_symlink(dir.path() / "outside", dir.path() / "work/sub/deeper/link");
    StorageFolder::fromPath(dir.qpath("work")).deleteItem();
    // The whole work folder is gone, with its pipe, socket and links, and only their target
    // remains.
    EXPECT_EQ(namesOnDisk(dir.path()), QStringList({"outside"}));
    expectOutsideWhole();
}

TEST(StorageHostPaths, TheFolderNamedMayBeReachedThroughALink)
{
    testing_support::TempDir dir;
    dir.write("real/data.txt", "data");
    // Links are refused as items inside a folder, but the path given to fromPath may itself be or
    // pass through one: alias stands for real here.
    std::filesystem::create_directory_symlink(dir.path() / "real", dir.path() / "alias");
    const StorageFolder folder = StorageFolder::fromPath(dir.qpath("alias"));
    EXPECT_EQ(contentOf(*folder.tryGetFile(QStringLiteral("data.txt"))), "data");
    EXPECT_TRUE(fileExists(dir.qpath("alias/data.txt")));
    EXPECT_TRUE(folderExists(dir.qpath("alias")));
    // The existence checks also test the kind, so a folder is not a file. A relative path gives
    // false and does not throw.
    EXPECT_FALSE(fileExists(dir.qpath("alias")));
    EXPECT_FALSE(folderExists(QStringLiteral("relative/path")));

    // fromPath throws where tryFromPath returns empty, and its kind tells an item of the wrong
    // type from a missing one.
    try {
        StorageFile::fromPath(dir.qpath("real"));
        ADD_FAILURE() << "a folder opened as a file";
    } catch (const Error& error) {
        EXPECT_EQ(error.kind(), ErrorKind::WrongType);
    }
    try {
        StorageFolder::fromPath(dir.qpath("missing"));
        ADD_FAILURE() << "a missing folder opened";
    } catch (const Error& error) {
        EXPECT_EQ(error.kind(), ErrorKind::NotFound);
        EXPECT_EQ(error.path(), dir.qpath("missing"));
    }
}

} // namespace
