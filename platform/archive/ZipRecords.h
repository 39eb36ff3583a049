#pragma once

// The records of the ZIP format that the archive reads and writes, and their little-endian fields.

#include <QString>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

namespace platform::zip {

inline constexpr quint32 kLocalHeaderSignature = 0x04034b50;
inline constexpr quint32 kCentralHeaderSignature = 0x02014b50;
inline constexpr quint32 kEndSignature = 0x06054b50;
inline constexpr quint32 kZip64EndSignature = 0x06064b50;
inline constexpr quint32 kZip64LocatorSignature = 0x07064b50;
inline constexpr quint32 kDataDescriptorSignature = 0x08074b50;

inline constexpr std::size_t kLocalHeaderSize = 30;
inline constexpr std::size_t kCentralHeaderSize = 46;
inline constexpr std::size_t kEndSize = 22;
inline constexpr std::size_t kZip64EndSize = 56;
inline constexpr std::size_t kZip64LocatorSize = 20;
inline constexpr std::size_t kLocalZip64ExtraSize = 20; // tag, size, both lengths

inline constexpr quint16 kZip64ExtraTag = 0x0001;
// The extended timestamp: a flags byte, then the modification time in seconds since 1970 (UTC).
inline constexpr quint16 kTimestampExtraTag = 0x5455;
inline constexpr std::size_t kTimestampExtraSize = 9; // tag, size, flags, time
// A 32-bit field holding this value has its real value in the ZIP64 extra field.
inline constexpr quint64 kMax32 = 0xFFFFFFFF;
inline constexpr quint64 kMax16 = 0xFFFF;

inline constexpr quint16 kFlagEncrypted = 0x0001;
inline constexpr quint16 kFlagDataDescriptor = 0x0008;
inline constexpr quint16 kFlagUtf8 = 0x0800;

inline constexpr quint16 kMethodStored = 0;
inline constexpr quint16 kMethodDeflated = 8;

inline constexpr quint16 kVersionDefault = 20;
inline constexpr quint16 kVersionZip64 = 45;
// Made on Unix (the host's part of the external attributes is a file mode), format version 4.5.
inline constexpr quint16 kVersionMadeBy = (3 << 8) | kVersionZip64;
inline constexpr quint32 kFileAttributes = 0100644u << 16;
inline constexpr quint32 kDirectoryAttributes = (040755u << 16) | 0x10;

inline constexpr quint32 kNoEntry = std::numeric_limits<quint32>::max();

// One entry as the central directory describes it, with what the archive keeps about it.
struct EntryRecord {
    QString fullName;
    quint64 length = 0;
    quint64 compressedLength = 0;
    quint64 localOffset = 0; // in the file, leading bytes included
    quint32 crc = 0;
    quint32 externalAttributes = 0;
    quint16 versionMadeBy = kVersionMadeBy;
    quint16 versionNeeded = kVersionDefault;
    quint16 flags = 0;
    quint16 method = kMethodStored;
    quint16 time = 0;
    quint16 date = 0;
    quint16 internalAttributes = 0;
    std::optional<qint64> modified;  // seconds since 1970, UTC, as the extended timestamp gives it
    quint32 nextSameName = kNoEntry; // the next entry of the same full name, in archive order
    bool removed = false;
    bool created = false;    // since the archive was opened
    bool written = false;    // created, and its local header is in the file
    bool localZip64 = false; // its local header carries the ZIP64 lengths
};

inline quint16 get16(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return quint16(b[0] | b[1] << 8);
}

inline quint32 get32(const char* p)
{
    return get16(p) | quint32(get16(p + 2)) << 16;
}

inline quint64 get64(const char* p)
{
    return get32(p) | quint64(get32(p + 4)) << 32;
}

// A header under construction, little-endian, on the stack.
class HeaderBytes {
public:
    HeaderBytes& u8(quint64 v) { return put(v, 1); }
    HeaderBytes& u16(quint64 v) { return put(v, 2); }
    HeaderBytes& u32(quint64 v) { return put(v, 4); }
    HeaderBytes& u64(quint64 v) { return put(v, 8); }
    const char* data() const { return m_bytes.data(); }
    std::size_t size() const { return m_size; }

private:
    HeaderBytes& put(quint64 v, std::size_t n)
    {
        for (std::size_t i = 0; i < n; ++i)
            m_bytes[m_size++] = char(v >> (8 * i));
        return *this;
    }
    std::array<char, 128> m_bytes{};
    std::size_t m_size = 0;
};

struct DosDateTime {
    quint16 time;
    quint16 date;
};
// The local time now, or of a time in seconds since 1970, as the format stores it (two-second
// steps, 1980 at the earliest).
DosDateTime dosNow();
DosDateTime dosTime(qint64 unixSeconds);

// The entry's modification time: the extended timestamp, else its local DOS time; none without either.
std::optional<qint64> modifiedSeconds(const EntryRecord& entry);

// The fixed part of a local header; the name follows it, then its extra fields (localExtras): the
// ZIP64 field when zip64, then the extended timestamp when the entry has a time.
HeaderBytes localHeader(const EntryRecord& entry, std::size_t nameLength, bool zip64);
HeaderBytes localZip64Extra(const EntryRecord& entry);
HeaderBytes localExtras(const EntryRecord& entry, bool zip64);

// A central directory record's fixed part and the ZIP64 extra field with the values that overflow;
// offset is the local header's position as recorded.
struct CentralHeader {
    HeaderBytes fixed;
    HeaderBytes extra;
};
CentralHeader centralHeader(const EntryRecord& entry, std::size_t nameLength, quint64 offset);

// The end records (the ZIP64 ones only when a value overflows) for a directory at an offset as recorded.
HeaderBytes endRecords(quint64 count, quint64 directoryOffset, quint64 directorySize);

} // namespace platform::zip
