#pragma once

#include "platform/Storage.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QIODevice>

#include <stop_token>

namespace OrvHelper::StreamHelper {

// The copy-buffer size every archive and stream operation is given.
inline constexpr int DefaultBufferSize = 81920;

// The longest text read whole: the texts kept beside and inside backups (descriptions of backups,
// collections and sets) are small, and a longer one is refused before it is read.
inline constexpr quint64 MaxTextLength = quint64(16) << 20;

// Copies source, from its position to its end, into target through one buffer of CopyBufferSize
// bytes, writing exactly the bytes read. The token is tested before every read: a cancelled copy stops
// quietly, keeping the blocks written so far and without flushing. A failed read, write or flush raises
// the stream's own error. A CopyBufferSize below 1 is a NotSupported error, before anything is read.
void CopyToStream(QIODevice& source, QIODevice& target, int CopyBufferSize, bool FlushTarget,
                  std::stop_token cancellationToken);

// The same copy on a worker; both streams must outlive the task and be left alone meanwhile. A token
// already set ends the task as canceled before any copying. A CopyBufferSize below 1 stands for the
// source's length (the default size when that is 0 or does not fit an int).
QCoro::Task<void> CopyToStreamAsync(QIODevice& source, QIODevice& target, int CopyBufferSize, bool FlushTarget,
                                    std::stop_token cancellationToken);

// A memory buffer's whole content whatever its position; any other stream from its position to its
// end. A CopyBufferSize below 1 is an InvalidArgument error.
QByteArray ToArray_Ex(QIODevice& source, int CopyBufferSize);

// The whole content of a random-access stream, read from position 0; the stream's position is kept.
// A stream of more than 2^31 - 1 bytes is an InvalidArgument error.
QByteArray AsByteArray(QIODevice& stream);

// Writes stream, from its position, over file from its first byte and cuts the file to the new length.
// The file is closed on every path; the caller keeps the stream.
void OverwriteFile(QIODevice& stream, const platform::StorageFile& file, int CopyBufferSize,
                   std::stop_token cancellationToken);

} // namespace OrvHelper::StreamHelper
