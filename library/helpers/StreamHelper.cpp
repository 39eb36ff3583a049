/*
 * Copies one stream into another, block by block, through a single buffer. The direct call and the
 * worker task share the same loop and differ in how they treat a buffer size below 1: the first
 * refuses it, the second picks one itself.
 */
#include "StreamHelper.h"

#include "detail/CheckedIo.h"

#include "platform/Error.h"
#include "platform/Worker.h"

#include <climits>
#include <memory>

namespace OrvHelper::StreamHelper {

namespace {

void copyLoop(QIODevice& source, QIODevice& target, int bufferSize, bool flushTarget, const std::stop_token& token)
{
    // The buffer starts uninitialized, which is fine because only the bytes just read are written
    // out.
    const auto buffer = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(bufferSize));
    while (!token.stop_requested()) {
        const qint64 read = detail::readSome(source, buffer.get(), bufferSize);
        if (read == 0) {
            // Flushing happens only once the source has ended.
            if (flushTarget)
                detail::flush(target);
            return;
        }
        detail::writeAll(target, buffer.get(), read);
    }
}

} // namespace

void CopyToStream(QIODevice& source, QIODevice& target, int CopyBufferSize, bool FlushTarget,
                  std::stop_token cancellationToken)
{
    if (CopyBufferSize < 1)
        throw platform::Error(platform::ErrorKind::NotSupported,
                              QStringLiteral("%1 must be greater then zero!").arg(QStringLiteral("CopyBufferSize")));
    copyLoop(source, target, CopyBufferSize, FlushTarget, cancellationToken);
}

QCoro::Task<void> CopyToStreamAsync(QIODevice& source, QIODevice& target, int CopyBufferSize, bool FlushTarget,
                                    std::stop_token cancellationToken)
{
    // The streams are captured by reference, the rest by value, since this function returns before
    // the copy ends.
    return platform::runOnWorker(cancellationToken, [&source, &target, CopyBufferSize, FlushTarget, cancellationToken] {
        int bufferSize = CopyBufferSize;
        if (bufferSize < 1) {
            // The source's own length, unless that says nothing useful (empty, unknown or beyond an int).
            const qint64 length = source.size();
            // A 5000-byte source gets a 5000-byte buffer; one of 3 GiB gets the default.
            bufferSize = length >= 1 && length <= INT_MAX ? static_cast<int>(length) : DefaultBufferSize;
        }
        copyLoop(source, target, bufferSize, FlushTarget, cancellationToken);
    });
}

} // namespace OrvHelper::StreamHelper
