// Opening files and streaming them: access modes, positions, lengths and failed writes.
#include "StorageTestSupport.h"

#include "platform/FileStream.h"
#include "platform/Storage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

using namespace platform;

namespace {

TEST(FileStreams, ReadOpensAReadOnlyFileForReadingOnly)
{
    testing_support::TempDir dir;
    dir.write("locked.txt", "locked");
    ASSERT_EQ(chmod(dir.qpath("locked.txt").toLocal8Bit().constData(), 0444), 0);
    const auto stream = StorageFile::fromPath(dir.qpath("locked.txt")).open(FileAccessMode::Read);
    // Root may open a file of mode 0444 for writing too, so the access mode is read from the
    // descriptor instead of being inferred from the successful open.
    EXPECT_EQ(fcntl(stream->handle(), F_GETFL) & O_ACCMODE, O_RDONLY);
    EXPECT_EQ(stream->readAll(), "locked");
    // The refused write is not kept as a failure: finish below must return without throwing.
    EXPECT_EQ(stream->write("x", 1), -1);
    stream->finish();
    EXPECT_EQ(dir.read("locked.txt"), "locked");
}

TEST(FileStreams, ReadWriteKeepsTheContentAndStartsAtTheFirstByte)
{
    testing_support::TempDir dir;
    dir.write("text.txt", "hello world");
    const auto stream = StorageFile::fromPath(dir.qpath("text.txt")).open(FileAccessMode::ReadWrite);
    EXPECT_EQ(stream->pos(), 0);
    EXPECT_EQ(stream->size(), 11);
    EXPECT_EQ(stream->write("J", 1), 1);
    ASSERT_TRUE(stream->seek(6));
    EXPECT_EQ(stream->read(5), "world");
    // Reading "world" left the position at 11. Cutting "Jello world" to 5 bytes must also bring
    // the position back to 5; otherwise the "!" would land at 11 and leave a gap of zero bytes
    // before it.
    stream->resize(5);
    EXPECT_EQ(stream->size(), 5);
    EXPECT_EQ(stream->pos(), 5);
    EXPECT_TRUE(stream->atEnd());
    EXPECT_EQ(stream->write("!", 1), 1);
    stream->sync();
    stream->finish();
    EXPECT_EQ(dir.read("text.txt"), "Jello!");
}

TEST(FileStreams, AFailedWriteIsKeptWithItsPathAndRaisedByFinish)
{
    // Each write to /dev/full fails with "no space left", which gives a real error from the kernel
    // without filling a disk.
    const int fd = open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    FileStream stream(fd, QIODevice::WriteOnly, QStringLiteral("/dev/full"));
    EXPECT_EQ(stream.write("data", 4), -1);
    ASSERT_TRUE(stream.failure());
    EXPECT_EQ(stream.failure()->kind(), ErrorKind::Io);
    EXPECT_EQ(stream.failure()->path(), QStringLiteral("/dev/full"));
    EXPECT_FALSE(stream.errorString().isEmpty());
    try {
        stream.finish();
        ADD_FAILURE() << "finish hid the failed write";
    } catch (const Error& error) {
        EXPECT_EQ(error.path(), QStringLiteral("/dev/full"));
    }
    try {
        // The path passed in differs from the stream's own, so the check shows which of the two
        // the error carries.
        throwStreamError(stream, QStringLiteral("Cannot write"), QStringLiteral("elsewhere"));
    } catch (const Error& error) {
        EXPECT_EQ(error.path(), QStringLiteral("/dev/full")) << "the stream's own error goes first";
    }
}

// The kernel takes the first bytes up to the limit (a short write), then refuses the rest.
TEST(FileStreams, AWriteCutShortFailsAfterWritingWhatFits)
{
    testing_support::TempDir dir;
    const StorageFile file = StorageFolder::fromPath(dir.qpath()).createFile(QStringLiteral("cut.bin"));
    const auto stream = file.open(FileAccessMode::ReadWrite);
    qint64 written = 0;
    {
        // The block ends the life of the limit before the checks run.
        storage_test::FileSizeLimit limit(4096);
        written = stream->write(QByteArray(10'000, 'x'));
    }
    // The result is -1 and not the partial count, although 4096 of the 10,000 bytes are in the
    // file.
    EXPECT_EQ(written, -1);
    EXPECT_EQ(file.size(), 4096u);
    ASSERT_TRUE(stream->failure());
    EXPECT_EQ(stream->failure()->path(), file.path());
    EXPECT_THROW(stream->finish(), Error);
}

TEST(FileStreams, DateModifiedCountsTicksFromYearOne)
{
    testing_support::TempDir dir;
    dir.write("dated.txt", "x");
    // The first entry is the access time, left alone by UTIME_OMIT; the second is the modification
    // time. A tick is 100 ns, so 123,456,789 ns give 1,234,567 ticks and the remaining 89 ns are
    // dropped.
    const timespec times[2] = {{0, UTIME_OMIT}, {1'000'000'000, 123'456'789}};
    ASSERT_EQ(utimensat(AT_FDCWD, dir.qpath("dated.txt").toLocal8Bit().constData(), times, 0), 0);
    // 621355968000000000 is 1970-01-01 in ticks.
    EXPECT_EQ(StorageFile::fromPath(dir.qpath("dated.txt")).dateModifiedTicks(),
              621355968000000000 + 1'000'000'000LL * 10'000'000 + 1'234'567);
}

} // namespace
