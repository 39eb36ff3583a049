// Whole-stream reads into memory, and the overwrite of a file from a stream.
#include "StreamHelper.h"

#include "detail/CheckedIo.h"

#include "platform/Error.h"
#include "platform/FileStream.h"

#include <QBuffer>

#include <climits>
#include <memory>

namespace OrvHelper::StreamHelper {

QByteArray ToArray_Ex(QIODevice& source, int CopyBufferSize)
{
    // A memory buffer is answered from its data directly, so its position does not move and
    // CopyBufferSize is not even checked.
    if (const auto* memory = qobject_cast<const QBuffer*>(&source))
        return memory->data();
    if (CopyBufferSize < 1)
        throw platform::Error(platform::ErrorKind::InvalidArgument,
                              QStringLiteral("The buffer size must be greater than zero."), detail::streamPath(source));
    QByteArray content;
    const auto buffer = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(CopyBufferSize));
    // A read of 0 bytes marks the end and stops the loop.
    while (const qint64 read = detail::readSome(source, buffer.get(), CopyBufferSize))
        content.append(buffer.get(), read);
    return content;
}

QByteArray AsByteArray(QIODevice& stream)
{
    const qint64 size = stream.size();
    if (size > INT_MAX)
        throw platform::Error(platform::ErrorKind::InvalidArgument,
                              QStringLiteral("The stream is too large to read into memory."),
                              detail::streamPath(stream));
    // Remembered before the seek to 0, so that it can be restored after the read.
    const qint64 position = stream.pos();
    detail::seekTo(stream, 0);
    QByteArray content(size, Qt::Uninitialized);
    // A read may return less than asked, so the loop goes on behind what it has: 4 of 10 bytes
    // first, then up to 6 at offset 4.
    for (qint64 done = 0; done < size;) {
        const qint64 read = detail::readSome(stream, content.data() + done, size - done);
        // Without this check a stream shorter than its stated size would loop forever.
        if (read == 0)
            throw platform::Error(platform::ErrorKind::Io, QStringLiteral("The stream ended before its length."),
                                  detail::streamPath(stream));
        done += read;
    }
    detail::seekTo(stream, position);
    return content;
}

void OverwriteFile(QIODevice& stream, const platform::StorageFile& file, int CopyBufferSize,
                   std::stop_token cancellationToken)
{
    const std::unique_ptr<platform::FileStream> target = file.open(platform::FileAccessMode::ReadWrite);
    try {
        // A cancelled copy returns normally, so the steps below still run and the file is cut to
        // the blocks written so far.
        CopyToStream(stream, *target, CopyBufferSize, true, cancellationToken);
        // An older, longer content must not survive behind the new one.
        target->resize(target->pos());
        // Kept inside the try, so a failure here closes the file too before the error goes on to
        // the caller.
        target->finish();
    } catch (...) {
        target->close();
        throw;
    }
}

} // namespace OrvHelper::StreamHelper
