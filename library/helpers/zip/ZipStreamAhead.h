#pragma once

#include "platform/FileStream.h"

#include <QIODevice>

#include <cstddef>
#include <stop_token>

namespace OrvHelper::ZipHelper {

// Copies a large file into its entry with the file read on a thread of its own, a few blocks ahead
// of the writing, so that the kernel's copy out of the file runs beside the archive's writes into its
// own file; one thread doing both is what held a backup without compression back. Each block read
// is handed to the target to keep (Stream::writeBuffer), which saves the archive a copy.
// What reaches the target is what CopyToStream gives: the source read to its end, however it grows or
// shrinks meanwhile, each read written whole and in order, the target flushed at the end. A failed
// read raises its error once the reads before it are written; the token is polled before each write,
// and a copy it stops leaves the target with what was written so far. At most a few blocks of
// blockSize bytes are held ahead.
void CopyAhead(QIODevice& source, platform::Stream& target, std::size_t blockSize,
               const std::stop_token& cancellationToken);

} // namespace OrvHelper::ZipHelper
