#include "ZipDeflaters.h"

#include <new>

namespace platform::zip {

Deflaters::~Deflaters()
{
    for (int i = 0; i < 2; ++i)
        if (m_ready[i])
            deflateEnd(&m_streams[i]);
}

z_stream& Deflaters::get(CompressionLevel level)
{
    const int i = level == CompressionLevel::Fastest ? 1 : 0;
    z_stream& z = m_streams[i];
    if (m_ready[i]) {
        deflateReset(&z);
        return z;
    }
    z = z_stream{};
    // Level 6 is zlib's default; negative window bits give the raw stream the format stores.
    if (deflateInit2(&z, i == 1 ? 1 : 6, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    m_ready[i] = true;
    return z;
}

} // namespace platform::zip
