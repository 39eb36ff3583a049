#pragma once

#include "ZipArchive.h"

#include <QtGlobal>

#include <atomic>
#include <cstddef>
#include <memory>

struct libdeflate_compressor;

namespace platform::zip {

// A piece of one entry's content, handed to a worker: deflated (or, stored, only checksummed) there
// and written into the archive in order afterwards. An entry larger than one block is deflated as a
// run of blocks, each primed with the 32 KiB of content before it and ended on a byte boundary, so
// that the pieces laid end to end are one deflate stream.
struct ZipBlock {
    static constexpr std::size_t kWindow = std::size_t(32) << 10;

    ZipBlock(CompressionLevel level, std::size_t capacity, bool first);
    // A full block of content given to it.
    ZipBlock(CompressionLevel level, std::unique_ptr<char[]> content, std::size_t size, bool first);

    CompressionLevel level; // NoCompression: the content is stored as it is
    bool first;             // no content before it
    bool last = false;      // the entry's end
    std::unique_ptr<char[]> input;
    std::size_t capacity;
    std::size_t size = 0;
    std::unique_ptr<char[]> dictionary; // up to kWindow bytes, none for the first block
    std::size_t dictionarySize = 0;

    // Set by the worker.
    std::unique_ptr<char[]> output; // none when stored
    std::size_t outputSize = 0;
    quint32 crc = 0;
    bool failed = false;
    std::atomic<bool> done = false; // the results above are set

    // What the block holds in memory at most.
    std::size_t footprint() const { return 2 * capacity + dictionarySize; }

    const char* data() const { return output ? output.get() : input.get(); }
    std::size_t dataSize() const { return output ? outputSize : size; }
};

// One worker's compressors, kept from block to block: setting one up costs more than a small file.
class ZipCompressors {
public:
    ZipCompressors() = default;
    ~ZipCompressors();
    ZipCompressors(const ZipCompressors&) = delete;
    ZipCompressors& operator=(const ZipCompressors&) = delete;

    // Fills the block's results; a compressor that cannot be set up marks the block failed.
    void run(ZipBlock& block);

private:
    void deflateWhole(ZipBlock& block, int i);
    void deflatePiece(ZipBlock& block, int i);

    libdeflate_compressor* m_whole[2] = {nullptr, nullptr};
    void* m_streams[2] = {nullptr, nullptr}; // z_stream, set up on first use
};

} // namespace platform::zip
