#pragma once

// Positioned reads and writes on the archive's descriptor: entries can be read while others are written.

#include <QString>
#include <QtGlobal>

#include <cstddef>

namespace platform::zip {

// Reads up to size bytes at offset, fewer only where the file ends; throws platform::Error naming path.
std::size_t readAt(int fd, char* data, std::size_t size, quint64 offset, const QString& path);
// Writes all of it or throws platform::Error naming path.
void writeAt(int fd, const char* data, std::size_t size, quint64 offset, const QString& path);

} // namespace platform::zip
