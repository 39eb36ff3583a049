/*
 * Turns entry records into the bytes of ZIP headers and converts between DOS and Unix times. The
 * builders touch no file: they return bytes, and the caller places fixed part, name and extra
 * fields in that order. The fixed part declares the length of the extra fields, so both must be
 * built from the same entry and the same zip64 value. In the directory and end records, a value
 * too large for its short field is stored there as all ones and in full in a ZIP64 field or
 * record.
 */
#include "ZipRecords.h"

#include <algorithm>
#include <ctime>

namespace platform::zip {

namespace {

void putTimestamp(HeaderBytes& h, qint64 seconds)
{
    // The size field counts neither the tag nor itself: 9 - 4 = 5, the flags byte and four bytes
    // of time. Only the low 32 bits of the seconds are kept.
    h.u16(kTimestampExtraTag).u16(kTimestampExtraSize - 4).u8(1).u32(quint64(quint32(seconds)));
}

} // namespace

DosDateTime dosNow()
{
    return dosTime(std::time(nullptr));
}

std::optional<qint64> modifiedSeconds(const EntryRecord& entry)
{
    if (entry.modified)
        return entry.modified;
    if (entry.date == 0)
        return std::nullopt;
    std::tm local{};
    local.tm_year = (entry.date >> 9) + 80;
    local.tm_mon = ((entry.date >> 5) & 15) - 1;
    local.tm_mday = entry.date & 31;
    local.tm_hour = entry.time >> 11;
    local.tm_min = (entry.time >> 5) & 63;
    local.tm_sec = (entry.time & 31) * 2;
    // Lets mktime work out whether daylight saving time applied then, which the DOS fields do not
    // tell.
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    if (seconds == std::time_t(-1))
        return std::nullopt;
    return qint64(seconds);
}

DosDateTime dosTime(qint64 unixSeconds)
{
    const std::time_t now = std::time_t(unixSeconds);
    std::tm local{};
    localtime_r(&now, &local);
    if (local.tm_year < 80)
        return {0, (1 << 5) | 1};
    // The year has seven bits counted from 1980, so later years are held at 127, which is 2107.
    const int year = std::min(local.tm_year - 80, 127);
    return {quint16(local.tm_hour << 11 | local.tm_min << 5 | local.tm_sec / 2),
            quint16(year << 9 | (local.tm_mon + 1) << 5 | local.tm_mday)};
}

HeaderBytes localHeader(const EntryRecord& entry, std::size_t nameLength, bool zip64)
{
    HeaderBytes h;
    h.u32(kLocalHeaderSignature).u16(entry.versionNeeded).u16(entry.flags).u16(entry.method);
    h.u16(entry.time).u16(entry.date).u32(entry.crc);
    if (zip64)
        h.u32(kMax32).u32(kMax32);
    else
        h.u32(entry.compressedLength).u32(entry.length);
    h.u16(nameLength).u16((zip64 ? kLocalZip64ExtraSize : 0) + (entry.modified ? kTimestampExtraSize : 0));
    return h;
}

HeaderBytes localExtras(const EntryRecord& entry, bool zip64)
{
    HeaderBytes h = zip64 ? localZip64Extra(entry) : HeaderBytes();
    if (entry.modified)
        putTimestamp(h, *entry.modified);
    return h;
}

HeaderBytes localZip64Extra(const EntryRecord& entry)
{
    HeaderBytes h;
    // The length comes before the compressed length here, the reverse of the fixed header.
    h.u16(kZip64ExtraTag).u16(16).u64(entry.length).u64(entry.compressedLength);
    return h;
}

CentralHeader centralHeader(const EntryRecord& entry, std::size_t nameLength, quint64 offset)
{
    // Only the values that do not fit go to the ZIP64 field: some readers take the field on a small
    // entry for a damaged header.
    const bool bigLength = entry.length >= kMax32;
    const bool bigCompressed = entry.compressedLength >= kMax32;
    const bool bigOffset = offset >= kMax32;
    CentralHeader c;
    if (bigLength || bigCompressed || bigOffset) {
        // Readers take the values by position, so their order is fixed. An entry of 5 GiB that
        // deflates to 1 GiB near the file's start stores its length alone, with size 8.
        c.extra.u16(kZip64ExtraTag).u16(8 * (int(bigLength) + int(bigCompressed) + int(bigOffset)));
        if (bigLength)
            c.extra.u64(entry.length);
        if (bigCompressed)
            c.extra.u64(entry.compressedLength);
        if (bigOffset)
            c.extra.u64(offset);
    }
    const quint16 needed = c.extra.size() ? std::max(entry.versionNeeded, kVersionZip64) : entry.versionNeeded;
    if (entry.modified)
        putTimestamp(c.extra, *entry.modified);
    c.fixed.u32(kCentralHeaderSignature).u16(entry.versionMadeBy).u16(needed).u16(entry.flags).u16(entry.method);
    c.fixed.u16(entry.time).u16(entry.date).u32(entry.crc);
    c.fixed.u32(std::min(entry.compressedLength, kMax32)).u32(std::min(entry.length, kMax32));
    c.fixed.u16(nameLength).u16(c.extra.size()).u16(0).u16(0);
    c.fixed.u16(entry.internalAttributes).u32(entry.externalAttributes).u32(std::min(offset, kMax32));
    return c;
}

HeaderBytes endRecords(quint64 count, quint64 directoryOffset, quint64 directorySize)
{
    HeaderBytes h;
    // A value equal to the limit already counts as overflowing, since all ones is the marker:
    // 65535 entries need the ZIP64 records, 65534 do not.
    if (count >= kMax16 || directoryOffset >= kMax32 || directorySize >= kMax32) {
        h.u32(kZip64EndSignature).u64(kZip64EndSize - 12).u16(kVersionMadeBy).u16(kVersionZip64).u32(0).u32(0);
        h.u64(count).u64(count).u64(directorySize).u64(directoryOffset);
        // The locator gives the position of the ZIP64 end record, which directly follows the
        // directory.
        h.u32(kZip64LocatorSignature).u32(0).u64(directoryOffset + directorySize).u32(1);
    }
    const quint64 shortCount = std::min(count, kMax16);
    h.u32(kEndSignature).u16(0).u16(0).u16(shortCount).u16(shortCount);
    h.u32(std::min(directorySize, kMax32)).u32(std::min(directoryOffset, kMax32)).u16(0);
    return h;
}

} // namespace platform::zip
