/*
 * Pins down how StreamHelper copies one QIODevice into another: block sizes, short writes,
 * flushing, cancellation and errors. A ProbeDevice on either side records the size of each read
 * and write and can be told to write short, to fail or to run a hook after a read, so the tests
 * judge the calls made as well as the bytes. QFile and QBuffer step in where the behaviour of a
 * real device matters. The direct and the async form differ on two points: a buffer size below one
 * and a token that is already set.
 */
#include "ProbeDevice.h"
#include "support/TempDir.h"
#include "support/Wait.h"

#include "library/helpers/StreamHelper.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

using namespace OrvHelper;
using testing_support::ProbeDevice;

namespace {

// Makes test bytes whose sequence repeats only every 251 positions, as 7 and 251 share no factor:
// 0, 7, 14, and at index 36, 252 % 251 = 1. A block that is lost, doubled or swapped therefore
// changes the content. The buffer starts uninitialized, which is fine because the loop sets each
// byte.
QByteArray pattern(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i * 7 % 251);
    return bytes;
}

TEST(CopyToStream, WritesExactlyTheBytesReadInBufferSizedBlocks)
{
    const QByteArray content = pattern(10);
    ProbeDevice source(content);
    ProbeDevice target;
    StreamHelper::CopyToStream(source, target, 4, true, {});
    EXPECT_EQ(target.written, content);
    EXPECT_EQ(source.readSizes, (std::vector<qint64>{4, 4, 2}));
    EXPECT_EQ(target.writeSizes, (std::vector<qint64>{4, 4, 2})); // the last block carries only the rest
}

TEST(CopyToStream, CompletesShortWrites)
{
    const QByteArray content = pattern(9);
    ProbeDevice source(content);
    ProbeDevice target;
    // The target takes at most 2 bytes per write, so the single block of 9 needs at least five
    // writes; a copy that ignored the returned count would lose the rest.
    target.maxWrite = 2;
    StreamHelper::CopyToStream(source, target, 9, false, {});
    EXPECT_EQ(target.written, content);
}

TEST(CopyToStream, FlushesTheTargetOnlyWhenAsked)
{
    // A file device holds small writes in its buffer; only a flush puts them in the file.
    testing_support::TempDir dir;
    for (const bool flushTarget : {true, false}) {
        SCOPED_TRACE(flushTarget);
        // The file is opened anew with Truncate in each round, or the second would still find the
        // text of the first.
        QFile file(dir.qpath("out.bin"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QBuffer source;
        source.setData("report");
        source.open(QIODevice::ReadOnly);
        StreamHelper::CopyToStream(source, file, StreamHelper::DefaultBufferSize, flushTarget, {});
        // Read while file is still open: closing it would flush the buffer and hide the difference
        // between the two rounds.
        EXPECT_EQ(dir.read("out.bin"), flushTarget ? QByteArray("report") : QByteArray());
    }
}

TEST(CopyToStream, EmptySourceWritesNothing)
{
    ProbeDevice source;
    ProbeDevice target;
    StreamHelper::CopyToStream(source, target, 4, true, {});
    // Not even a write of zero bytes is made.
    EXPECT_TRUE(target.writeSizes.empty());
}

TEST(CopyToStream, CancelledTokenStopsBeforeTheNextRead)
{
    std::stop_source stop;
    stop.request_stop();
    ProbeDevice source(pattern(8));
    ProbeDevice target;
    // The direct form just returns on a stop that is already requested; it throws nothing and
    // touches neither device.
    StreamHelper::CopyToStream(source, target, 4, true, stop.get_token());
    EXPECT_TRUE(source.readSizes.empty());
    EXPECT_TRUE(target.writeSizes.empty());

    // Cancelled during the copy: the block read is written, nothing after it.
    std::stop_source midway;
    ProbeDevice partSource(pattern(12));
    // The hook runs between the read of a block and its write, so the stop arrives with 4 of the
    // 12 bytes in hand.
    partSource.afterRead = [&midway] { midway.request_stop(); };
    ProbeDevice partTarget;
    StreamHelper::CopyToStream(partSource, partTarget, 4, true, midway.get_token());
    EXPECT_EQ(partTarget.written, pattern(4));
}

TEST(CopyToStream, BufferSizeBelowOneIsRefusedBeforeReading)
{
    for (const int size : {0, -1}) {
        ProbeDevice source(pattern(8));
        ProbeDevice target;
        try {
            StreamHelper::CopyToStream(source, target, size, true, {});
            // ADD_FAILURE records the failure without leaving the test, so the size -1 is still
            // tried if 0 was accepted.
            ADD_FAILURE() << "no error for " << size;
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.kind(), platform::ErrorKind::NotSupported);
            // The text is compared letter for letter, so a change of wording in the helper has to
            // be made here too.
            EXPECT_EQ(error.message(), QStringLiteral("CopyBufferSize must be greater then zero!"));
        }
        EXPECT_TRUE(source.readSizes.empty());
    }
}

TEST(CopyToStream, FailingStreamsRaiseTheirOwnErrors)
{
    {
        ProbeDevice source(pattern(12));
        ProbeDevice target;
        target.failWriteAt = 1;
        try {
            StreamHelper::CopyToStream(source, target, 4, true, {});
            ADD_FAILURE() << "a failed write passed silently";
        } catch (const platform::Error& error) {
            // Kind and path are those of the failing device, so the copy must let the error
            // through without wrapping it in a general one.
            EXPECT_EQ(error.kind(), platform::ErrorKind::AccessDenied);
            EXPECT_EQ(error.path(), QStringLiteral("/probe"));
        }
    }
    {
        ProbeDevice source(pattern(12));
        source.failReads = true;
        ProbeDevice target;
        EXPECT_THROW(StreamHelper::CopyToStream(source, target, 4, true, {}), platform::Error);
    }
    {
        // A device that is not one of ours: a buffer that was opened only for reading.
        ProbeDevice source(pattern(12));
        // A QBuffer opened for reading only answers a write with -1 and throws nothing, so the
        // copy itself has to turn that result into a platform::Error.
        QByteArray bytes;
        QBuffer readOnly(&bytes);
        readOnly.open(QIODevice::ReadOnly);
        EXPECT_THROW(StreamHelper::CopyToStream(source, readOnly, 4, true, {}), platform::Error);
    }
}

TEST(CopyToStreamAsync, CopiesOnAWorker)
{
    const QByteArray content = pattern(100000);
    ProbeDevice source(content);
    ProbeDevice target;
    // The devices live on this stack frame and cannot be copied, so the task must be finished
    // before the test returns; wait sees to that.
    testing_support::wait(StreamHelper::CopyToStreamAsync(source, target, StreamHelper::DefaultBufferSize, true, {}));
    EXPECT_EQ(target.written, content);
}

TEST(CopyToStreamAsync, BufferSizeBelowOneUsesTheSourceLength)
{
    const QByteArray content = pattern(1000);
    QBuffer source;
    source.setData(content);
    source.open(QIODevice::ReadOnly);
    ProbeDevice target;
    // The size 0 that CopyToStream refuses is accepted here: the length of the source, 1000, takes
    // its place, and the content arrives in a single write.
    testing_support::wait(StreamHelper::CopyToStreamAsync(source, target, 0, false, {}));
    EXPECT_EQ(target.written, content);
    EXPECT_EQ(target.writeSizes, std::vector<qint64>{1000});
}

TEST(CopyToStreamAsync, TokenAlreadySetCancelsBeforeAnyWork)
{
    std::stop_source stop;
    stop.request_stop();
    ProbeDevice source(pattern(8));
    ProbeDevice target;
    // Here a token set beforehand ends in an exception, where CopyToStream returns quietly.
    EXPECT_THROW(testing_support::wait(StreamHelper::CopyToStreamAsync(source, target, 4, true, stop.get_token())),
                 platform::OperationCanceledError);
    EXPECT_TRUE(source.readSizes.empty());
}

TEST(CopyToStreamAsync, ErrorsReachTheCaller)
{
    ProbeDevice source(pattern(8));
    ProbeDevice target;
    target.failWriteAt = 0;
    // The write fails inside the task, and the error comes out where the task is waited for.
    EXPECT_THROW(testing_support::wait(StreamHelper::CopyToStreamAsync(source, target, 4, true, {})), platform::Error);
}

} // namespace
