/*
 * Checks the helpers that read or replace a whole content in one call, above all where each starts
 * reading and where it leaves the stream. ToArray_Ex gives all of a QBuffer but only the rest of
 * other streams, AsByteArray starts at the beginning and goes back to the old position, and
 * OverwriteFile copies from the current position. The streams are moved off zero first, since at
 * position zero these rules would give the same result.
 */
#include "ProbeDevice.h"
#include "support/TempDir.h"

#include "library/helpers/StreamHelper.h"

#include "platform/FileStream.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

using namespace OrvHelper;

namespace {

TEST(ToArray_Ex, MemoryBufferGivesItsWholeContent)
{
    QBuffer memory;
    memory.setData("0123456789");
    memory.open(QIODevice::ReadOnly);
    // If the position counted, only "6789" would come back.
    memory.seek(6);
    EXPECT_EQ(StreamHelper::ToArray_Ex(memory, 4), QByteArray("0123456789"));
}

TEST(ToArray_Ex, OtherStreamsFromTheirPosition)
{
    testing_support::TempDir dir;
    dir.write("data.bin", "0123456789");
    QFile file(dir.qpath("data.bin"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Position 3 leaves out "012", and the seven bytes that remain are more than one block of 4.
    file.seek(3);
    EXPECT_EQ(StreamHelper::ToArray_Ex(file, 4), QByteArray("3456789"));

    testing_support::ProbeDevice probe("abc");
    // For a stream that is not a QBuffer, a size of 0 is refused with an error.
    EXPECT_THROW(StreamHelper::ToArray_Ex(probe, 0), platform::Error);
}

TEST(AsByteArray, ReadsFromTheStartAndKeepsThePosition)
{
    testing_support::TempDir dir;
    dir.write("logo.png", "PNGDATA");
    dir.write("empty.png", "");
    QFile file(dir.qpath("logo.png"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    file.seek(4);
    EXPECT_EQ(StreamHelper::AsByteArray(file), QByteArray("PNGDATA"));
    EXPECT_EQ(file.pos(), 4);

    QFile empty(dir.qpath("empty.png"));
    ASSERT_TRUE(empty.open(QIODevice::ReadOnly));
    // An empty file is a valid content and gives an empty array, not an error.
    EXPECT_TRUE(StreamHelper::AsByteArray(empty).isEmpty());
}

TEST(OverwriteFile, WritesFromTheStreamPositionAndCutsTheOldTail)
{
    testing_support::TempDir dir;
    dir.write("logo.png", "an old and much longer content");
    const auto file = platform::StorageFile::fromPath(dir.qpath("logo.png"));
    QBuffer source;
    source.setData("skip:new");
    source.open(QIODevice::ReadOnly);
    // Moves past the five characters of "skip:", so only "new" is left to copy.
    source.seek(5);
    StreamHelper::OverwriteFile(source, file, StreamHelper::DefaultBufferSize, {});
    // The test neither flushes nor closes anything here, so the new content must be on disk when
    // OverwriteFile returns.
    EXPECT_EQ(dir.read("logo.png"), QByteArray("new"));
    EXPECT_TRUE(source.isOpen()); // the caller's stream stays the caller's
}

TEST(OverwriteFile, ReadErrorReachesTheCaller)
{
    testing_support::TempDir dir;
    dir.write("logo.png", "old");
    const auto file = platform::StorageFile::fromPath(dir.qpath("logo.png"));
    testing_support::ProbeDevice source("new");
    source.failReads = true;
    EXPECT_THROW(StreamHelper::OverwriteFile(source, file, StreamHelper::DefaultBufferSize, {}), platform::Error);
}

} // namespace
