#include "ZipCheck.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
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
    // Entries are handed out in archive order, so when one fails every entry before it has been
    // taken already and is checked to its end: the lowest failing index is the first damaged entry.
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> failed = false;
    std::mutex lock;
    std::size_t firstFailure = entries.size();
    std::exception_ptr error;
    const auto work = [&] {
        std::unique_ptr<char[]> buffer(new char[kBufferSize]);
        for (;;) {
            if (token.stop_requested() || failed.load())
                return;
            const std::size_t i = next.fetch_add(1);
            if (i >= entries.size())
                return;
            try {
                const std::unique_ptr<Stream> stream = entries[i]->open();
                while (!token.stop_requested()) {
                    const qint64 n = stream->read(buffer.get(), kBufferSize);
                    if (n < 0)
                        stream->throwFailure();
                    if (n == 0)
                        break;
                }
                if (token.stop_requested())
                    return;
                stream->finish();
            } catch (...) {
                const std::lock_guard guard(lock);
                if (i < firstFailure) {
                    firstFailure = i;
                    error = std::current_exception();
                }
                failed = true;
            }
        }
    };
    const std::size_t count = std::min<std::size_t>(entries.size(), std::max(1u, std::thread::hardware_concurrency()));
    {
        std::vector<std::jthread> threads;
        for (std::size_t t = 1; t < count; ++t)
            threads.emplace_back(work);
        work();
    }
    if (error)
        std::rethrow_exception(error);
    return !token.stop_requested();
}

} // namespace platform
