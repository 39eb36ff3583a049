#pragma once

// ZIP archives written byte by byte, so that a test can make them as wrong as it likes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace faults {

struct ZipEntryBytes {
    std::string name; // in the central directory
    std::string data; // uncompressed
    bool deflate = false;
    std::optional<std::string> localName;      // in the local header, when it differs
    std::optional<std::uint32_t> declaredSize; // uncompressed size in both headers, when it lies
    std::uint32_t unixMode = 0;                // with the file type bits; 0: no attributes of the host
};

std::string zipBytes(const std::vector<ZipEntryBytes>& entries);

// A file entry of that content.
ZipEntryBytes file(std::string name, std::string data, bool deflate = false);

// Where the records of a well-formed archive lie.
struct ZipLayout {
    std::size_t centralDirectory = 0;
    std::size_t endRecord = 0;
    std::uint16_t firstNameLength = 0;
    std::size_t firstFileRecord = 0; // the central record of the first entry that is no folder
};
ZipLayout zipLayout(const std::string& archive);

} // namespace faults
