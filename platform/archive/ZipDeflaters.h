#pragma once

#include "ZipArchive.h"

#include <zlib.h>

namespace platform::zip {

// One deflate state per level for the whole archive, reset between entries: setting a state up
// and tearing it down for every entry costs more than deflating a small file.
class Deflaters {
public:
    Deflaters() = default;
    ~Deflaters();
    Deflaters(const Deflaters&) = delete;
    Deflaters& operator=(const Deflaters&) = delete;

    // Optimal or Fastest, ready for a new raw deflate stream.
    z_stream& get(CompressionLevel level);

private:
    z_stream m_streams[2]{};
    bool m_ready[2] = {false, false};
};

} // namespace platform::zip
