// The ZIP64 cases: more than 65,535 entries, offsets past 4 GiB, and an entry over 4 GiB. Kept cheap:
// the offsets come from a sparse hole before the archive, the large entry is zeros deflated at the
// fastest level.
#include "ArchiveTestSupport.h"
#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace platform;
using namespace archive_test;

namespace {

constexpr quint64 kGiB = quint64(1) << 30;

void put(QByteArray& bytes, quint64 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char(value >> (8 * i)));
}

// An archive without entries whose end records lie behind a hole of `hole` bytes.
void emptyArchiveAfterHole(const QString& path, quint64 hole)
{
    QByteArray end;
    put(end, 0x06064b50, 4); // ZIP64 end record
    put(end, 44, 8);
    put(end, 45, 2);
    put(end, 45, 2);
    put(end, 0, 8);
    put(end, 0, 8); // entries on this disk
    put(end, 0, 8); // entries
    put(end, 0, 8); // directory size
    put(end, hole, 8);
    put(end, 0x07064b50, 4); // its locator
    put(end, 0, 4);
    put(end, hole, 8);
    put(end, 1, 4);
    put(end, 0x06054b50, 4); // end record
    put(end, 0, 8);
    put(end, 0xFFFFFFFF, 4);
    put(end, 0xFFFFFFFF, 4);
    put(end, 0, 2);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(qint64(hole)));
    ASSERT_TRUE(file.seek(qint64(hole)));
    ASSERT_EQ(file.write(end), end.size());
}

QString entryName(int i)
{
    return QStringLiteral("entries/%1/entry %2.txt").arg(i / 1000).arg(i);
}

} // namespace

TEST(ZipLarge, SeventyThousandEntriesPastFourGiB)
{
    testing_support::TempDir dir;
    const QString path = dir.qpath("many.zip");
    emptyArchiveAfterHole(path, 5 * kGiB);
    constexpr int count = 70000;
    {
        ZipArchive archive(StorageFile::fromPath(path), ZipArchiveMode::Update);
        for (int i = 0; i < count; ++i)
            writeEntry(archive, entryName(i), QByteArray::number(i),
                       i % 2 ? CompressionLevel::Fastest : CompressionLevel::NoCompression);
        archive.close();
    }
    // 7-Zip takes a file that begins with a hole for no archive at all, so it cannot judge this one.
    expectUnzipAccepts(path);
    const QByteArray summary =
        runPython(QStringLiteral("import sys, zipfile\n"
                                 "with zipfile.ZipFile(sys.argv[1]) as z:\n"
                                 "    i = z.infolist()\n"
                                 "    print(z.testzip(), len(i), i[-1].header_offset > 2**32)\n"),
                  {path});
    EXPECT_EQ(summary.trimmed(), "None 70000 True");

    ZipArchive archive(StorageFile::fromPath(path), ZipArchiveMode::Read);
    const std::vector<ZipArchiveEntry*> entries = archive.entries();
    ASSERT_EQ(entries.size(), std::size_t(count));
    for (int i = 0; i < count; ++i) {
        ASSERT_EQ(entries[std::size_t(i)]->fullName(), entryName(i));
        ASSERT_EQ(readEntry(*entries[std::size_t(i)]), QByteArray::number(i));
    }
    EXPECT_EQ(archive.getEntry(entryName(count - 1)), entries.back());
}

TEST(ZipLarge, EntryOverFourGiB)
{
    testing_support::TempDir dir;
    const QByteArray zeros(1 << 20, '\0');
    const quint64 length = 4 * kGiB + zeros.size();
    const QString path = dir.qpath("big.zip");
    dir.write("big.zip", {});
    {
        ZipArchive archive(StorageFile::fromPath(path), ZipArchiveMode::Create);
        const auto stream = archive.createEntry(QStringLiteral("big.bin"), CompressionLevel::Fastest)->open(length);
        for (quint64 done = 0; done < length; done += quint64(zeros.size()))
            ASSERT_EQ(stream->write(zeros), zeros.size());
        stream->finish();
        writeEntry(archive, QStringLiteral("after.txt"), "after the large entry");
        archive.close();
    }
    expect7zipAccepts(path);
    expectPythonAccepts(path);
    {
        ZipArchive archive(StorageFile::fromPath(path), ZipArchiveMode::Read);
        ZipArchiveEntry* big = archive.getEntry(QStringLiteral("big.bin"));
        ASSERT_NE(big, nullptr);
        EXPECT_EQ(big->length(), length);
        EXPECT_LT(big->compressedLength(), 64u << 20);
        const auto stream = big->open();
        QByteArray buffer(1 << 20, Qt::Uninitialized);
        quint64 read = 0;
        qint64 n;
        while ((n = stream->read(buffer.data(), buffer.size())) > 0)
            read += quint64(n);
        EXPECT_EQ(n, 0) << stream->errorString().toStdString();
        EXPECT_EQ(read, length);
        EXPECT_NO_THROW(stream->finish()); // the CRC matched
        EXPECT_EQ(readEntry(*archive.getEntry(QStringLiteral("after.txt"))), "after the large entry");
    }

    // Without its expected length, the entry's local header has no room for the lengths.
    dir.write("grows.zip", {});
    ZipArchive archive(StorageFile::fromPath(dir.qpath("grows.zip")), ZipArchiveMode::Create);
    const auto stream = archive.createEntry(QStringLiteral("grows.bin"), CompressionLevel::Fastest)->open();
    quint64 written = 0;
    while (written <= length && stream->write(zeros) == zeros.size())
        written += quint64(zeros.size());
    EXPECT_EQ(written, 4 * kGiB - zeros.size());
    ASSERT_TRUE(stream->failure().has_value());
    EXPECT_EQ(stream->failure()->kind(), ErrorKind::InvalidArgument);
    EXPECT_TRUE(stream->failure()->message().contains(QStringLiteral("grows.bin")));
    EXPECT_THROW(archive.close(), Error);
}
