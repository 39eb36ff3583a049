// Entries compressed on the workers in blocks and checked on them: what the independent readers see,
// how close the size stays to one deflate stream, and the parallel check of every entry.
#include "ArchiveTestSupport.h"
#include "support/TempDir.h"

#include "platform/archive/ZipCheck.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <memory>

using namespace platform;
using namespace archive_test;

namespace {

// What zlib makes of the content as one raw deflate stream at the level the archive uses.
quint64 zlibLength(const QByteArray& content, CompressionLevel level)
{
    z_stream z{};
    EXPECT_EQ(
        deflateInit2(&z, level == CompressionLevel::Fastest ? 1 : 6, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY),
        Z_OK);
    QByteArray out(qsizetype(deflateBound(&z, uLong(content.size()))), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.constData()));
    z.avail_in = uInt(content.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    const quint64 length = z.total_out;
    deflateEnd(&z);
    return length;
}

// Text that does not repeat within a block, so that the blocks gain from the dictionary before them.
QByteArray proseBytes(qsizetype size, quint32 seed)
{
    static const char* const words[] = {"saved ", "game ",  "notes ", "of ",        "the ",   "year ", "level ",
                                        "seven ", "photo ", "album ", "settings\n", "score ", "42 "};
    QByteArray bytes;
    quint32 state = seed;
    while (bytes.size() < size) {
        state = state * 1664525u + 1013904223u;
        bytes += words[(state >> 16) % 13];
        if ((state >> 8) % 7 == 0)
            bytes += QByteArray::number(state % 100000);
    }
    bytes.truncate(size);
    return bytes;
}

// The content written in pieces, the middle ones handed over as buffers for the entry to keep: a
// small write before them, two buffers and a small write after.
void writeHandedOver(ZipArchive& archive, const QString& name, const QByteArray& content, CompressionLevel level)
{
    const auto stream = archive.createEntry(name, level)->open();
    const qsizetype cuts[] = {0, 1000, 1000 + (1 << 20), content.size() - 77, content.size()};
    for (std::size_t i = 0; i + 1 < std::size(cuts); ++i) {
        const qsizetype size = cuts[i + 1] - cuts[i];
        if (i == 0 || i == 3) {
            ASSERT_EQ(stream->write(content.constData() + cuts[i], size), size);
            continue;
        }
        auto buffer = std::make_unique_for_overwrite<char[]>(std::size_t(size));
        std::memcpy(buffer.get(), content.constData() + cuts[i], std::size_t(size));
        ASSERT_EQ(stream->writeBuffer(std::move(buffer), size), size) << stream->errorString().toStdString();
    }
    stream->finish();
}

} // namespace

TEST(ZipParallel, BlocksMakeOneStreamThatEveryReaderTakes)
{
    testing_support::TempDir dir;
    struct Case {
        QString name;
        QByteArray content;
        CompressionLevel level;
        bool handedOver = false;
    };
    // Around the block sizes: one byte short of two blocks, exactly two, several and a piece.
    const std::vector<Case> cases = {
        {QStringLiteral("optimal.txt"), proseBytes((5 << 20) + 12345, 1), CompressionLevel::Optimal},
        {QStringLiteral("fastest.txt"), proseBytes((3 << 20) + 777, 2), CompressionLevel::Fastest},
        {QStringLiteral("two blocks.txt"), proseBytes(512 << 10, 3), CompressionLevel::Optimal},
        {QStringLiteral("short of two.txt"), proseBytes((512 << 10) - 1, 4), CompressionLevel::Fastest},
        {QStringLiteral("empty.txt"), {}, CompressionLevel::Optimal},
        {QStringLiteral("stored.bin"), randomBytes((5 << 20) + 3, 5), CompressionLevel::NoCompression},
        {QStringLiteral("random.bin"), randomBytes((1 << 20) + 5, 6), CompressionLevel::Optimal},
        {QStringLiteral("handed over.bin"), randomBytes((3 << 20) + 9, 7), CompressionLevel::NoCompression, true},
        {QStringLiteral("handed over.txt"), proseBytes((3 << 20) + 9, 8), CompressionLevel::Optimal, true},
    };
    const QString path = dir.qpath("blocks.zip");
    dir.write("blocks.zip", {});
    {
        ZipArchive archive(StorageFile::fromPath(path), ZipArchiveMode::Create);
        for (const Case& c : cases) {
            // Small files between the large ones, so that entries of both kinds are under way at once.
            (c.handedOver ? writeHandedOver : writeEntry)(archive, c.name, c.content, c.level);
            for (int i = 0; i < 40; ++i)
                writeEntry(archive, c.name + QStringLiteral(".%1").arg(i), proseBytes(3000 + i, quint32(i)));
        }
        archive.close();
    }
    expectReadersAccept(path);
    const std::vector<PythonEntry> seen = pythonEntries(path);
    ASSERT_EQ(seen.size(), cases.size() * 41);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name.toStdString());
        const PythonEntry& e = seen[i * 41];
        EXPECT_EQ(e.name, c.name);
        EXPECT_EQ(e.content, c.content);
        if (c.level != CompressionLevel::NoCompression && !c.content.isEmpty())
            EXPECT_LE(double(e.compressedLength), 1.01 * double(zlibLength(c.content, c.level)));
        for (int j = 0; j < 40; ++j)
            EXPECT_EQ(seen[i * 41 + 1 + std::size_t(j)].content, proseBytes(3000 + j, quint32(j)));
    }
    ZipArchive archive(StorageFile::fromPath(path), ZipArchiveMode::Read);
    EXPECT_TRUE(checkEntries(archive, {}));
}

TEST(ZipParallel, CheckFindsTheFirstDamagedEntry)
{
    testing_support::TempDir dir;
    const QString path = dir.qpath("check.zip");
    dir.write("check.zip", {});
    std::vector<QByteArray> contents;
    {
        ZipArchive archive(StorageFile::fromPath(path), ZipArchiveMode::Create);
        for (int i = 0; i < 200; ++i) {
            contents.push_back(i % 50 == 7 ? randomBytes(300000, quint32(i)) : proseBytes(2000 + i, quint32(i)));
            writeEntry(archive, QStringLiteral("f%1.txt").arg(i, 3, 10, QLatin1Char('0')), contents.back(),
                       i % 3 == 0 ? CompressionLevel::NoCompression : CompressionLevel::Optimal);
        }
        archive.close();
    }
    const QByteArray whole = dir.read("check.zip");
    // One byte of an entry's data changed, in a later and in an earlier entry: the earlier is named.
    const auto offsetOf = [&](const char* name, qsizetype into) {
        return whole.indexOf(QByteArray(name)) + qsizetype(strlen(name)) + into;
    };
    QByteArray damaged = whole;
    damaged[offsetOf("f157.txt", 100)] = char(damaged[offsetOf("f157.txt", 100)] ^ 0x55);
    damaged[offsetOf("f012.txt", 100)] = char(damaged[offsetOf("f012.txt", 100)] ^ 0x55);
    dir.write("damaged.zip", damaged);
    {
        ZipArchive archive(StorageFile::fromPath(dir.qpath("damaged.zip")), ZipArchiveMode::Read);
        try {
            checkEntries(archive, {});
            ADD_FAILURE() << "the damage went unseen";
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), ErrorKind::Corrupt) << e.what();
            EXPECT_TRUE(e.message().contains(QStringLiteral("f012.txt"))) << e.what();
        }
    }
    ZipArchive archive(StorageFile::fromPath(path), ZipArchiveMode::Read);
    EXPECT_TRUE(checkEntries(archive, {}));
    std::stop_source stopped;
    stopped.request_stop();
    EXPECT_FALSE(checkEntries(archive, stopped.get_token()));
    // The archive stays usable after the check.
    EXPECT_EQ(readEntry(*archive.getEntry(QStringLiteral("f157.txt"))), contents[157]);
}
