/*
 * Wraps QIODevice calls so that a failed one throws an error carrying the stream's path instead of
 * returning a code the caller must test.
 */
#include "CheckedIo.h"

#include "platform/FileStream.h"

#include <QFileDevice>

namespace OrvHelper::detail {

QString streamPath(const QIODevice& stream)
{
    if (const auto* file = qobject_cast<const platform::FileStream*>(&stream))
        return file->path();
    if (const auto* file = qobject_cast<const QFileDevice*>(&stream))
        return file->fileName();
    return {};
}

qint64 readSome(QIODevice& source, char* data, qint64 maxSize)
{
    const qint64 read = source.read(data, maxSize);
    if (read < 0)
        platform::throwStreamError(source, QStringLiteral("Cannot read the stream"), streamPath(source));
    return read;
}

void writeAll(QIODevice& target, const char* data, qint64 size)
{
    // One write may take only part: of 10 bytes with 4 taken, data moves on by 4 and 6 remain. A
    // size of zero or less writes nothing.
    while (size > 0) {
        const qint64 written = target.write(data, size);
        // Zero ends the loop as well, since a target that takes nothing would keep it turning
        // without progress.
        if (written <= 0)
            platform::throwStreamError(target, QStringLiteral("Cannot write the stream"), streamPath(target));
        data += written;
        size -= written;
    }
}

void writeAll(platform::Stream& target, std::unique_ptr<char[]> data, qint64 size)
{
    // The buffer is given away in this one call, so a short count cannot be continued and counts
    // as a failure.
    if (size > 0 && target.writeBuffer(std::move(data), size) != size)
        platform::throwStreamError(target, QStringLiteral("Cannot write the stream"), streamPath(target));
}

void flush(QIODevice& target)
{
    if (auto* file = qobject_cast<QFileDevice*>(&target); file && !file->flush())
        platform::throwStreamError(target, QStringLiteral("Cannot flush the stream"), streamPath(target));
}

void seekTo(QIODevice& stream, qint64 position)
{
    if (!stream.seek(position))
        platform::throwStreamError(stream, QStringLiteral("Cannot seek in the stream"), streamPath(stream));
}

} // namespace OrvHelper::detail
