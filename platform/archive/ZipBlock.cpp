#include "ZipBlock.h"

#include <libdeflate.h>
#include <zlib.h>

#include <limits>

namespace platform::zip {

namespace {

// Level 6 is zlib's default and what other tools call normal; the whole-buffer compressor of the
// same level is faster and no larger on small entries.
int levelOf(int i)
{
    return i == 1 ? 1 : 6;
}

} // namespace

ZipBlock::ZipBlock(CompressionLevel level, std::size_t capacity, bool first)
    : level(level),
      first(first),
      input(new char[capacity]),
      capacity(capacity)
{}

ZipBlock::ZipBlock(CompressionLevel level, std::unique_ptr<char[]> content, std::size_t size, bool first)
    : level(level),
      first(first),
      input(std::move(content)),
      capacity(size),
      size(size)
{}

ZipCompressors::~ZipCompressors()
{
    for (int i = 0; i < 2; ++i) {
        if (m_whole[i])
            libdeflate_free_compressor(m_whole[i]);
        if (auto* z = static_cast<z_stream*>(m_streams[i])) {
            deflateEnd(z);
            delete z;
        }
    }
}

void ZipCompressors::run(ZipBlock& block)
{
    block.crc = libdeflate_crc32(0, block.input.get(), block.size);
    if (block.level == CompressionLevel::NoCompression)
        return;
    const int i = block.level == CompressionLevel::Fastest ? 1 : 0;
    // A whole entry in one buffer needs no stream; a piece of a longer one needs zlib's dictionary
    // and its flush to a byte boundary, which the whole-buffer compressor does not offer.
    if (block.first && block.last)
        deflateWhole(block, i);
    else
        deflatePiece(block, i);
}

void ZipCompressors::deflateWhole(ZipBlock& block, int i)
{
    if (!m_whole[i] && !(m_whole[i] = libdeflate_alloc_compressor(levelOf(i)))) {
        block.failed = true;
        return;
    }
    const std::size_t bound = libdeflate_deflate_compress_bound(m_whole[i], block.size);
    block.output.reset(new char[bound]);
    block.outputSize =
        libdeflate_deflate_compress(m_whole[i], block.input.get(), block.size, block.output.get(), bound);
    block.failed = block.outputSize == 0;
}

void ZipCompressors::deflatePiece(ZipBlock& block, int i)
{
    auto* z = static_cast<z_stream*>(m_streams[i]);
    if (!z) {
        z = new z_stream{};
        // Negative window bits give the raw stream the format stores.
        if (deflateInit2(z, levelOf(i), Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
            delete z;
            block.failed = true;
            return;
        }
        m_streams[i] = z;
    } else {
        deflateReset(z);
    }
    if (block.dictionarySize > 0 && deflateSetDictionary(z, reinterpret_cast<const Bytef*>(block.dictionary.get()),
                                                         uInt(block.dictionarySize)) != Z_OK) {
        block.failed = true;
        return;
    }
    // The bound holds for a finished stream; a flush adds a few bytes more.
    const std::size_t bound = deflateBound(z, uLong(block.size)) + 64;
    block.output.reset(new char[bound]);
    z->next_in = reinterpret_cast<Bytef*>(block.input.get());
    z->avail_in = uInt(block.size);
    z->next_out = reinterpret_cast<Bytef*>(block.output.get());
    z->avail_out = uInt(bound);
    const int result = ::deflate(z, block.last ? Z_FINISH : Z_SYNC_FLUSH);
    block.outputSize = bound - z->avail_out;
    block.failed = z->avail_in != 0 || (block.last ? result != Z_STREAM_END : result != Z_OK);
}

} // namespace platform::zip
