#include "ZipDirectoryReader.h"

#include "ZipFileIo.h"
#include "ZipNames.h"

#include "../Error.h"

#include <algorithm>

namespace platform::zip {

namespace {

[[noreturn]] void damaged(const QString& path)
{
    throw Error(ErrorKind::Corrupt, QStringLiteral("The archive's directory is damaged"), path);
}

// The entry count is not taken from here: the directory's size delimits it, and some writers let the
// 16-bit count wrap.
struct End {
    quint64 directoryOffset; // as recorded
    quint64 directorySize;
    quint64 directoryEnd; // in the file: where the end records begin
};

// The ZIP64 end record that the locator at locatorPos points to. Leading bytes shift it from its
// recorded place; it then normally lies just before the locator.
End readZip64End(int fd, quint64 fileLength, quint64 locatorPos, quint64 recorded, const QString& path)
{
    char record[kZip64EndSize];
    const auto readRecord = [&](quint64 at) {
        return fileLength >= kZip64EndSize && at <= fileLength - kZip64EndSize &&
               readAt(fd, record, kZip64EndSize, at, path) == kZip64EndSize && get32(record) == kZip64EndSignature;
    };
    quint64 at = recorded;
    if (!readRecord(at)) {
        at = locatorPos - kZip64EndSize;
        if (locatorPos < kZip64EndSize || !readRecord(at))
            damaged(path);
    }
    return {get64(record + 48), get64(record + 40), at};
}

End findEnd(int fd, quint64 fileLength, const QString& path)
{
    // The end record is the last thing in the file but for its comment of at most 65,535 bytes.
    const std::size_t span = std::size_t(std::min<quint64>(fileLength, kEndSize + kMax16 + kZip64LocatorSize));
    const quint64 start = fileLength - span;
    QByteArray bytes(qsizetype(span), Qt::Uninitialized);
    if (readAt(fd, bytes.data(), span, start, path) == span) {
        for (std::ptrdiff_t i = std::ptrdiff_t(span) - std::ptrdiff_t(kEndSize); i >= 0; --i) {
            const char* p = bytes.constData() + i;
            if (get32(p) != kEndSignature || std::size_t(i) + kEndSize + get16(p + 20) > span)
                continue;
            if (std::size_t(i) >= kZip64LocatorSize && get32(p - kZip64LocatorSize) == kZip64LocatorSignature)
                return readZip64End(fd, fileLength, start + std::size_t(i) - kZip64LocatorSize, get64(p - 12), path);
            return {get32(p + 16), get32(p + 12), start + std::size_t(i)};
        }
    }
    throw Error(ErrorKind::Corrupt, QStringLiteral("The file is not a ZIP archive"), path);
}

// The extra fields read: ZIP64, which holds, in this order, each of these whose 32-bit field is full,
// and the extended timestamp, whose central form holds at most the modification time.
void readExtras(const char* extra, std::size_t size, EntryRecord& entry, quint64& offset)
{
    const char* p = extra;
    const char* end = extra + size;
    while (end - p >= 4) {
        const quint16 tag = get16(p);
        const std::size_t length = get16(p + 2);
        p += 4;
        if (std::size_t(end - p) < length)
            return;
        if (tag == kZip64ExtraTag) {
            const char* v = p;
            const char* vend = p + length;
            for (quint64* field : {&entry.length, &entry.compressedLength, &offset}) {
                if (*field == kMax32 && vend - v >= 8) {
                    *field = get64(v);
                    v += 8;
                }
            }
        } else if (tag == kTimestampExtraTag && length >= 5 && (p[0] & 1)) {
            entry.modified = qint64(get32(p + 1));
        }
        p += length;
    }
}

} // namespace

ZipDirectory readDirectory(int fd, quint64 fileLength, const QString& path)
{
    const End end = findEnd(fd, fileLength, path);
    if (end.directorySize > end.directoryEnd || end.directoryOffset > end.directoryEnd - end.directorySize)
        damaged(path);

    ZipDirectory dir;
    dir.directorySize = end.directorySize;
    dir.directoryOffset = end.directoryEnd - end.directorySize;
    dir.base = dir.directoryOffset - end.directoryOffset;
    const quint64 tailSize = fileLength - dir.directoryOffset;
    dir.tail = QByteArray(qsizetype(tailSize), Qt::Uninitialized);
    if (readAt(fd, dir.tail.data(), std::size_t(tailSize), dir.directoryOffset, path) != tailSize)
        damaged(path);

    const char* p = dir.tail.constData();
    const char* const stop = p + dir.directorySize;
    while (p < stop) {
        if (std::size_t(stop - p) < kCentralHeaderSize || get32(p) != kCentralHeaderSignature)
            damaged(path);
        const std::size_t nameLength = get16(p + 28);
        const std::size_t extraLength = get16(p + 30);
        const std::size_t recordLength = kCentralHeaderSize + nameLength + extraLength + get16(p + 32);
        if (std::size_t(stop - p) < recordLength)
            damaged(path);
        EntryRecord& e = dir.entries.emplace_back();
        e.versionMadeBy = get16(p + 4);
        e.versionNeeded = get16(p + 6);
        e.flags = get16(p + 8);
        e.method = get16(p + 10);
        e.time = get16(p + 12);
        e.date = get16(p + 14);
        e.crc = get32(p + 16);
        e.compressedLength = get32(p + 20);
        e.length = get32(p + 24);
        e.internalAttributes = get16(p + 36);
        e.externalAttributes = get32(p + 38);
        quint64 offset = get32(p + 42);
        readExtras(p + kCentralHeaderSize + nameLength, extraLength, e, offset);
        e.localOffset = offset + dir.base;
        e.fullName = decodeName(p + kCentralHeaderSize, nameLength, e.flags & kFlagUtf8);
        p += recordLength;
    }
    return dir;
}

} // namespace platform::zip
