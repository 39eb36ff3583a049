#pragma once

#include <QtGlobal>

#include <cstddef>

namespace platform::zip {

// The CRC-32 of the format (zlib's crc32), continued from crc over size bytes. Where the processor
// multiplies without carries, blocks of 64 bytes or more are folded that way, several times faster
// than the table-driven code: for stored entries the checksum is most of the work left to the
// process once the kernel has copied the bytes.
quint32 crc32(quint32 crc, const char* data, std::size_t size);

} // namespace platform::zip
