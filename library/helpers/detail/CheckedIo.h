#pragma once

#include <QIODevice>
#include <QString>

#include <memory>

namespace platform {
class Stream;
}

// Reads, writes and flushes that raise the stream's own error instead of answering -1.
namespace OrvHelper::detail {

// The path a stream's errors name: a file stream's or a file's, else empty.
QString streamPath(const QIODevice& stream);

// Up to maxSize bytes; 0 only at the end.
qint64 readSome(QIODevice& source, char* data, qint64 maxSize);
// Every byte, over as many writes as the target needs; a write that takes nothing is an error.
void writeAll(QIODevice& target, const char* data, qint64 size);
// Every byte of a buffer the target may keep (Stream::writeBuffer).
void writeAll(platform::Stream& target, std::unique_ptr<char[]> data, qint64 size);
// Hands buffered bytes on; streams without a buffer of their own have nothing to do.
void flush(QIODevice& target);
void seekTo(QIODevice& stream, qint64 position);

} // namespace OrvHelper::detail
