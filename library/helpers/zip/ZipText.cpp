/*
 * Encodes the text first, then creates the entry and writes the bytes in one call, finishing the
 * stream before the entry is handed back.
 */
#include "ZipText.h"

namespace OrvHelper::ZipHelper {

platform::ZipArchiveEntry* AddTextAsFile(platform::ZipArchive& zipArchive, const QString& newFileRelativePath,
                                         const QString& text, platform::CompressionLevel CompressionLevel)
{
    const QByteArray bytes = text.toUtf8();
    platform::ZipArchiveEntry* entry = zipArchive.createEntry(newFileRelativePath, CompressionLevel);
    if (bytes.isEmpty())
        return entry;
    const auto stream = entry->open(static_cast<quint64>(bytes.size()));
    // The count is in bytes, not characters ("é" is 2), and a write that takes fewer than all of
    // them is an error too.
    if (stream->write(bytes) != bytes.size())
        platform::throwStreamError(*stream, QStringLiteral("Cannot write the entry ") + newFileRelativePath,
                                   zipArchive.file().path());
    stream->finish();
    return entry;
}

} // namespace OrvHelper::ZipHelper
