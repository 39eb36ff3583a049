// The safe-write routine: the old item stands until commit, temporaries never show and never stay.
#include "StorageTestSupport.h"

#include "platform/FileStream.h"
#include "platform/SafeWrite.h"
#include "platform/Storage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace platform;
using storage_test::contentOf;
using storage_test::namesOf;
using storage_test::namesOnDisk;

namespace {

// Turns a short write into a thrown Error, so a test that reaches commit() knows the whole content
// was accepted by write(). finish() comes after that check and ends the stream's work before the
// caller commits.
void writeAll(const StorageFile& file, const QByteArray& content)
{
    const auto stream = file.open(FileAccessMode::ReadWrite);
    if (stream->write(content) != content.size())
        throwStreamError(*stream, QStringLiteral("Cannot write"), stream->path());
    stream->finish();
}

TEST(SafeWrite, CommitReplacesTheFile)
{
    testing_support::TempDir dir;
    dir.write("data.txt", "old");
    const StorageFolder folder = StorageFolder::fromPath(dir.qpath());
    AtomicFile atomic(folder, QStringLiteral("data.txt"));
    writeAll(atomic.file(), "new");
    // The new content sits beside data.txt under a temporary name. items() hides that name, and
    // the old file still reads "old".
    EXPECT_TRUE(isTemporaryName(atomic.file().name()));
    EXPECT_EQ(namesOf(folder.items()), QStringList{"data.txt"});
    EXPECT_EQ(dir.read("data.txt"), "old");

    const StorageFile committed = atomic.commit();
    EXPECT_EQ(committed.path(), dir.qpath("data.txt"));
    EXPECT_EQ(contentOf(committed), "new");
    // namesOnDisk filters nothing, so a single entry proves that the temporary is gone and not
    // merely hidden.
    EXPECT_EQ(namesOnDisk(dir.path()), QStringList{"data.txt"});
}

TEST(SafeWrite, AFailedWriteLeavesTheOldFileAndNoTemporary)
{
    testing_support::TempDir dir;
    dir.write("data.txt", "old");
    const StorageFolder folder = StorageFolder::fromPath(dir.qpath());
    try {
        AtomicFile atomic(folder, QStringLiteral("data.txt"));
        // Declared after atomic and so destroyed before it: when the Error unwinds the block, the
        // size limit is lifted first and AtomicFile then cleans up under normal conditions. The
        // 5000 bytes exceed the 1000 allowed.
        storage_test::FileSizeLimit limit(1000);
        writeAll(atomic.file(), QByteArray(5000, 'n'));
        atomic.commit();
        ADD_FAILURE() << "the write did not fail";
    } catch (const Error& error) {
        EXPECT_EQ(error.kind(), ErrorKind::Io);
    }
    // These checks stand outside the try block because the temporary is only sure to be gone once
    // atomic has been destroyed.
    EXPECT_EQ(dir.read("data.txt"), "old");
    EXPECT_EQ(namesOnDisk(dir.path()), QStringList{"data.txt"});
}

TEST(SafeWrite, AFailedCommitLeavesWhatHoldsTheName)
{
    testing_support::TempDir dir;
    // Despite its name, data.txt is a folder here, made by writing a file inside it.
    dir.write("data.txt/inside.txt", "inside");
    dir.write("folder/file.txt", "file");
    const StorageFolder parent = StorageFolder::fromPath(dir.qpath());
    {
        AtomicFile atomic(parent, QStringLiteral("data.txt"));
        writeAll(atomic.file(), "new");
        try {
            atomic.commit();
            ADD_FAILURE() << "a file replaced a folder";
        } catch (const Error& error) {
            EXPECT_EQ(error.kind(), ErrorKind::WrongType);
            // The error names the item that was asked for, not the temporary that failed to take
            // its place.
            EXPECT_EQ(error.path(), dir.qpath("data.txt"));
        }
    }
    {
        // The reverse case: a new folder may not take the name of an existing file.
        AtomicFolder atomic(StorageFolder::fromPath(dir.qpath("folder")), QStringLiteral("file.txt"));
        EXPECT_THROW(atomic.commit(), Error);
    }
    EXPECT_EQ(namesOnDisk(dir.path()), QStringList({"data.txt", "folder"}));
    EXPECT_EQ(dir.read("data.txt/inside.txt"), "inside");
    EXPECT_EQ(namesOnDisk(dir.path() / "folder"), QStringList{"file.txt"});
    EXPECT_EQ(dir.read("folder/file.txt"), "file");
}

TEST(SafeWrite, TemporariesOfEndedProcessesAreSwept)
{
    testing_support::TempDir dir;
    // A temporary's name carries the id of the process that made it, which decides whether it may
    // be swept. One id has ended, the other is this running test.
    const QString ended = QString::number(storage_test::endedProcessId());
    const QString own = QString::number(getpid());
    // The accepted shape is the dotted prefix, a process id, eight hex digits, an optional "-old",
    // a tilde and the final name. "xyz" in place of the digits, or a missing leading dot, makes it
    // an ordinary name.
    const QString endedFile = ".karvello-" + ended + "-0123abcd~data.txt";
    const QString endedFolder = ".karvello-" + ended + "-0123abce~Backup";
    const QString ownFile = ".karvello-" + own + "-0123abcf~data.txt";
    // Old folders moved aside: one whose replacement is in place, one whose replacement never came.
    const QString replacedAside = ".karvello-" + ended + "-0123abd0-old~Backup";
    const QString strandedAside = ".karvello-" + ended + "-0123abd1-old~Notes";
    for (const QString& name : {endedFile, ownFile})
        dir.write(name.toStdString(), "partial");
    // Each file holds the name of its own folder, so the content found under Notes later tells
    // which folder was moved there.
    for (const QString& name : {endedFolder, replacedAside, strandedAside})
        dir.write((name + "/inner/file.txt").toStdString(), name.toUtf8());
    dir.write("Backup/current.txt", "current");
    for (const QString& name : {endedFile, ownFile, endedFolder, replacedAside, strandedAside})
        EXPECT_TRUE(isTemporaryName(name)) << name.toStdString();
    for (const char* name : {"data.txt", ".karvello", ".karvello-12-xyz~a", "karvello-12-0123abcd~a"})
        EXPECT_FALSE(isTemporaryName(QString::fromLatin1(name))) << name;

    const StorageFolder folder = StorageFolder::fromPath(dir.qpath());
    EXPECT_EQ(namesOf(folder.items()), QStringList{"Backup"});
    {
        // Starting an AtomicFile and dropping it uncommitted is enough to sweep the folder, even
        // for an unrelated name. The listing above did not do it, as Notes was not there yet.
        AtomicFile atomic(folder, QStringLiteral("other.txt"));
    }
    // The ended process's file and new folder are deleted. Its "-old~Backup" goes too because
    // Backup exists, while "-old~Notes" gets its name back because no Notes exists. The running
    // process's file stays.
    EXPECT_EQ(namesOnDisk(dir.path()), QStringList({ownFile, "Backup", "Notes"}));
    EXPECT_EQ(dir.read("Notes/inner/file.txt"), strandedAside.toUtf8());
    EXPECT_EQ(dir.read("Backup/current.txt"), "current");
}

TEST(SafeWrite, AFolderCommitReplacesTheFolderWithItsContent)
{
    testing_support::TempDir dir;
    dir.write("Backup/old.txt", "old");
    dir.write("Backup/sub/deep.txt", "deep");
    const StorageFolder parent = StorageFolder::fromPath(dir.qpath());
    {
        AtomicFolder abandoned(parent, QStringLiteral("Backup"));
        // Leaving the scope without commit() must remove the temporary folder together with what
        // was written into it.
        writeAll(abandoned.folder().createFile(QStringLiteral("lost.txt")), "lost");
    }
    EXPECT_EQ(namesOnDisk(dir.path()), QStringList{"Backup"});

    AtomicFolder atomic(parent, QStringLiteral("Backup"));
    // This "sub" is created in the temporary folder, so it does not collide with the existing
    // Backup/sub.
    writeAll(atomic.folder().createFolder(QStringLiteral("sub")).createFile(QStringLiteral("new.txt")), "new");
    EXPECT_EQ(namesOf(parent.items()), QStringList{"Backup"});
    EXPECT_EQ(namesOnDisk(dir.path() / "Backup"), QStringList({"old.txt", "sub"}));

    const StorageFolder committed = atomic.commit();
    EXPECT_EQ(committed.path(), dir.qpath("Backup"));
    EXPECT_EQ(namesOnDisk(dir.path()), QStringList{"Backup"});
    // A commit replaces and does not merge: old.txt and sub/deep.txt are gone, and only what was
    // put into the new folder remains.
    EXPECT_EQ(namesOnDisk(dir.path() / "Backup"), QStringList{"sub"});
    EXPECT_EQ(namesOnDisk(dir.path() / "Backup/sub"), QStringList{"new.txt"});
    EXPECT_EQ(dir.read("Backup/sub/new.txt"), "new");

    // With the name free there is nothing to move aside, and an empty folder can be committed.
    AtomicFolder fresh(parent, QStringLiteral("Fresh"));
    EXPECT_EQ(fresh.commit().name(), QStringLiteral("Fresh"));
    EXPECT_EQ(namesOnDisk(dir.path()), QStringList({"Backup", "Fresh"}));
}

} // namespace
