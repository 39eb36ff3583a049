/*
 * Builds a ZIP archive in memory from a list of entries and finds the records of a finished one
 * again. zipBytes grows the local headers with their data and the central directory as two strings
 * side by side, then joins them and adds the end record. zipLayout goes the other way, from the
 * end record back to the directory. The little-endian put and get helpers serve both, and a name
 * or size that an entry overrides is written as given, without a check.
 */
#include "ZipBytes.h"

#include <zlib.h>

#include <stdexcept>

namespace faults {

namespace {

void put16(std::string& out, std::uint32_t value)
{
    out += char(value & 0xff);
    out += char((value >> 8) & 0xff);
}

void put32(std::string& out, std::uint32_t value)
{
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

// The bytes go through uint8_t because char may be signed: 0x80 would otherwise widen to a
// negative number and set the high bits. The caller keeps at + 1 inside the string.
std::uint16_t get16(const std::string& in, std::size_t at)
{
    return std::uint16_t(std::uint8_t(in[at]) | (std::uint8_t(in[at + 1]) << 8));
}

std::uint32_t get32(const std::string& in, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | std::uint8_t(in[at + std::size_t(i)]);
    return value;
}

std::string rawDeflate(const std::string& data)
{
    z_stream stream{};
    // Negative window bits give a bare deflate stream without zlib's header and checksum, which is
    // the form a ZIP entry holds.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2");
    // deflateBound gives room for the worst case, so a single call with Z_FINISH can end the
    // stream.
    std::string out(deflateBound(&stream, uLong(data.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int done = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (done != Z_STREAM_END)
        throw std::runtime_error("deflate");
    return out;
}

} // namespace

std::string zipBytes(const std::vector<ZipEntryBytes>& entries)
{
    std::string body;
    std::string directory;
    for (const ZipEntryBytes& entry : entries) {
        const std::string stored = entry.deflate ? rawDeflate(entry.data) : entry.data;
        // The checksum and the stored size come from the real data, so declaredSize falsifies the
        // uncompressed size alone.
        const std::uint32_t crc =
            std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(entry.data.data()), uInt(entry.data.size())));
        const std::uint32_t size = entry.declaredSize.value_or(std::uint32_t(entry.data.size()));
        const std::string& localName = entry.localName ? *entry.localName : entry.name;
        // Taken before the local header is appended, since the central record must point at that
        // header's first byte.
        const std::uint32_t offset = std::uint32_t(body.size());
        const auto common = [&](std::string& out, const std::string& name) {
            put16(out, 0); // flags
            put16(out, entry.deflate ? 8 : 0);
            put16(out, 0);      // time
            put16(out, 0x4e6e); // date: 2019-03-14
            put32(out, crc);
            put32(out, std::uint32_t(stored.size()));
            put32(out, size);
            put16(out, std::uint32_t(name.size()));
            put16(out, 0); // extra
        };
        put32(body, 0x04034b50);
        put16(body, 20);
        common(body, localName);
        body += localName + stored;

        put32(directory, 0x02014b50);
        // A high byte of 3 marks a Unix host, which tells readers to take the upper half of the
        // external attributes below as the file mode.
        put16(directory, entry.unixMode ? (3u << 8) | 20 : 20);
        put16(directory, 20);
        common(directory, entry.name);
        put16(directory, 0); // comment
        put16(directory, 0); // disk
        put16(directory, 0); // internal attributes
        put32(directory, entry.unixMode << 16);
        put32(directory, offset);
        directory += entry.name;
    }
    std::string archive = body + directory;
    put32(archive, 0x06054b50);
    put16(archive, 0);
    put16(archive, 0);
    put16(archive, std::uint32_t(entries.size()));
    put16(archive, std::uint32_t(entries.size()));
    put32(archive, std::uint32_t(directory.size()));
    put32(archive, std::uint32_t(body.size()));
    put16(archive, 0);
    return archive;
}

ZipLayout zipLayout(const std::string& archive)
{
    ZipLayout layout;
    // The search runs from the end, so the same four bytes inside an entry's data don't win over
    // the real record.
    layout.endRecord = archive.rfind(std::string("PK\x05\x06", 4));
    if (layout.endRecord == std::string::npos)
        throw std::runtime_error("no end record");
    layout.centralDirectory = get32(archive, layout.endRecord + 16);
    layout.firstNameLength = get16(archive, 26);
    // A central record is 46 fixed bytes, then name, extra field and comment: with the name "a/"
    // and neither of the others, the next starts 48 bytes on. If each entry is a folder,
    // firstFileRecord stays 0.
    for (std::size_t at = layout.centralDirectory; at + 46 <= layout.endRecord;) {
        const std::size_t nameLength = get16(archive, at + 28);
        if (archive[at + 46 + nameLength - 1] != '/') {
            layout.firstFileRecord = at;
            break;
        }
        at += 46 + nameLength + get16(archive, at + 30) + get16(archive, at + 32);
    }
    return layout;
}

ZipEntryBytes file(std::string name, std::string data, bool deflate)
{
    ZipEntryBytes entry;
    entry.name = std::move(name);
    entry.data = std::move(data);
    entry.deflate = deflate;
    return entry;
}

} // namespace faults
