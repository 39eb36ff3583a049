// The archive's own CRC-32 against zlib's, over the lengths and alignments where its folded and
// table-driven parts meet, and over a long run fed in uneven pieces.
#include "platform/archive/ZipCrc.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <random>
#include <vector>

namespace {

std::vector<char> randomBytes(std::size_t size)
{
    // A fixed seed, so a failing offset and size can be reproduced.
    std::mt19937 generator(20261230);
    std::vector<char> bytes(size);
    for (char& byte : bytes)
        byte = char(generator());
    return bytes;
}

quint32 reference(quint32 crc, const char* data, std::size_t size)
{
    // crc32_z takes its length as size_t, so no cast narrows it.
    return quint32(crc32_z(crc, reinterpret_cast<const Bytef*>(data), size));
}

TEST(ZipCrc, MatchesZlibAtEveryLengthAndAlignment)
{
    const std::vector<char> bytes = randomBytes(800);
    // Sixteen consecutive starts meet every alignment modulo 16 wherever the buffer lies. Sizes
    // run from 0 to what remains: 800 at offset 0, 785 at offset 15.
    for (std::size_t offset = 0; offset < 16; ++offset) {
        for (std::size_t size = 0; offset + size <= bytes.size(); ++size) {
            // Start values other than zero check that a checksum already under way is continued
            // correctly.
            for (const quint32 start : {0u, 0xFFFFFFFFu, 0x1234ABCDu}) {
                ASSERT_EQ(platform::zip::crc32(start, bytes.data() + offset, size),
                          reference(start, bytes.data() + offset, size))
                    << "offset " << offset << ", size " << size << ", start " << start;
            }
        }
    }
}

TEST(ZipCrc, ContinuesOverPiecesAsOverTheWhole)
{
    const std::vector<char> bytes = randomBytes(std::size_t(3) << 20);
    std::mt19937 generator(7);
    quint32 crc = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        // Pieces have 0 to 69,999 bytes, the last cut to what is left. An empty piece must leave
        // the checksum unchanged; the loop then simply draws again.
        const std::size_t piece = std::min<std::size_t>(generator() % 70000, bytes.size() - at);
        crc = platform::zip::crc32(crc, bytes.data() + at, piece);
        at += piece;
    }
    EXPECT_EQ(crc, reference(0, bytes.data(), bytes.size()));
}

} // namespace
