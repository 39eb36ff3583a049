/*
 * Checks entries by reading each one through its own stream and throwing the content away; the
 * stream itself compares CRC and length when it reaches the end. The buffers are indexed by
 * worker, so a worker reuses its own from entry to entry.
 */
#include "ZipCheck.h"

#include "../EveryCore.h"

#include <memory>
#include <vector>

namespace platform {

namespace {
constexpr qint64 kBufferSize = qint64(256) << 10;
}

bool checkEntries(const ZipArchive& archive, std::stop_token token)
{
    return checkEntries(archive.entries(), token);
}

bool checkEntries(const std::vector<ZipArchiveEntry*>& entries, std::stop_token token)
{
    // Every entry before the first damaged one is checked to its end: its error is the one raised.
    std::vector<std::unique_ptr<char[]>> buffers(everyCoreWorkers(entries.size()));
    forEachOnEveryCore(entries.size(), token, [&](std::size_t item, std::size_t worker) {
        if (!buffers[worker])
            buffers[worker].reset(new char[kBufferSize]);
        char* const buffer = buffers[worker].get();
        const std::unique_ptr<Stream> stream = entries[item]->open();
        while (!token.stop_requested()) {
            const qint64 n = stream->read(buffer, kBufferSize);
            if (n < 0)
                stream->throwFailure();
            if (n == 0)
                break;
        }
        if (!token.stop_requested())
            stream->finish();
    });
    // A stop set after the last entry was read gives false too.
    return !token.stop_requested();
}

} // namespace platform
