#pragma once

#include "ZipRecords.h"

#include <QByteArray>

#include <deque>

namespace platform::zip {

struct ZipDirectory {
    std::deque<EntryRecord> entries;
    // The file from the directory's first byte to its end: the directory and the end records.
    QByteArray tail;
    quint64 directoryOffset = 0; // in the file
    quint64 directorySize = 0;
    // Bytes before the archive proper (a self-extracting stub): recorded offsets are this much lower.
    quint64 base = 0;
};

// Finds the end records, reads the whole central directory in one go and decodes every entry.
// A file that is not a ZIP archive, or whose directory does not hold together, is a Corrupt error.
ZipDirectory readDirectory(int fd, quint64 fileLength, const QString& path);

} // namespace platform::zip
