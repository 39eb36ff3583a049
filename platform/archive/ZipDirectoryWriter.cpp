/*
 * Writes an entry's central directory record; storedName comes first, as the header is built from
 * the entry whose flag it sets.
 */
#include "ZipDirectoryWriter.h"

#include "ZipNames.h"

namespace platform::zip {

QByteArray storedName(EntryRecord& entry)
{
    bool utf8 = false;
    QByteArray name = encodeName(entry.fullName, &utf8);
    // Clearing first drops a flag left from an earlier name.
    entry.flags = quint16((entry.flags & ~kFlagUtf8) | (utf8 ? kFlagUtf8 : 0));
    return name;
}

void writeCentralRecord(ZipOutput& out, const EntryRecord& entry, const QByteArray& name, quint64 offset)
{
    const CentralHeader header = centralHeader(entry, std::size_t(name.size()), offset);
    out.write(header.fixed);
    out.write(name.constData(), std::size_t(name.size()));
    out.write(header.extra);
}

} // namespace platform::zip
