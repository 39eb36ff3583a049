// Closing an archive that lost entries: the remaining ones are copied raw, compressed bytes as they
// are, into a new file that replaces the old one only once it is complete.
#include "ZipArchiveState.h"

#include "ZipDirectoryWriter.h"
#include "ZipFileIo.h"

#include "../SafeWrite.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

using namespace zip;

namespace {

// Copies one entry to the end of out, with a local header made from its directory record; e is then
// the record of the copy.
void copyEntry(int fd, const QString& path, ZipOutput& out, EntryRecord& e, const QByteArray& name)
{
    const auto damaged = [&](const char* why) {
        return Error(ErrorKind::Corrupt,
                     QStringLiteral("The entry \"%1\" is damaged: %2").arg(e.fullName, QLatin1String(why)), path);
    };
    char header[kLocalHeaderSize];
    if (readAt(fd, header, kLocalHeaderSize, e.localOffset, path) < kLocalHeaderSize ||
        get32(header) != kLocalHeaderSignature)
        throw damaged("its local header is missing");
    quint64 from = e.localOffset + kLocalHeaderSize + get16(header + 26) + get16(header + 28);

    // The lengths go into the local header, so a data descriptor is needed only where an encrypted
    // entry's password check depends on the flag.
    const bool descriptor = (e.flags & kFlagDataDescriptor) && (e.flags & kFlagEncrypted);
    if (!descriptor)
        e.flags &= quint16(~kFlagDataDescriptor);
    const bool zip64 = e.length >= kMax32 || e.compressedLength >= kMax32;
    if (zip64)
        e.versionNeeded = std::max(e.versionNeeded, kVersionZip64);
    e.localOffset = out.position();
    out.write(localHeader(e, std::size_t(name.size()), zip64));
    out.write(name.constData(), std::size_t(name.size()));
    out.write(localExtras(e, zip64));

    for (quint64 left = e.compressedLength; left > 0;) {
        const std::span<char> space = out.space();
        const auto n = std::size_t(std::min<quint64>(space.size(), left));
        if (readAt(fd, space.data(), n, from, path) < n)
            throw damaged("its data ends early");
        out.advance(n);
        from += n;
        left -= n;
    }
    if (descriptor) {
        HeaderBytes d;
        d.u32(kDataDescriptorSignature).u32(e.crc);
        if (zip64)
            d.u64(e.compressedLength).u64(e.length);
        else
            d.u32(e.compressedLength).u32(e.length);
        out.write(d);
    }
}

} // namespace

void ZipArchiveState::rewrite()
{
    if (output) {
        try {
            output->flush();
        } catch (const Error& error) {
            poison(error);
            throw;
        }
    }
    const std::optional<StorageFolder> folder = file.parent();
    if (!folder)
        throw Error(ErrorKind::NotFound, QStringLiteral("The archive has no folder to be rewritten in"), path());
    AtomicFile atomic(*folder, file.name());
    const std::unique_ptr<FileStream> target = atomic.file().open(FileAccessMode::ReadWrite);
    ZipOutput o(target->handle(), 0, path());
    std::vector<std::pair<EntryRecord, QByteArray>> kept;
    for (const EntryRecord& old : records) {
        if (old.removed)
            continue;
        auto& [e, name] = kept.emplace_back(old, QByteArray());
        name = storedName(e);
        copyEntry(stream->handle(), path(), o, e, name);
    }
    const quint64 start = o.position();
    for (const auto& [e, name] : kept)
        writeCentralRecord(o, e, name, e.localOffset);
    o.write(endRecords(kept.size(), start, o.position() - start));
    o.flush();
    target->finish();
    file = atomic.commit();
}

} // namespace platform
