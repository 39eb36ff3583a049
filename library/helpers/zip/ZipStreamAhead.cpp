#include "ZipStreamAhead.h"

#include "library/helpers/detail/CheckedIo.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace OrvHelper::ZipHelper {

namespace {

// Enough that the reader is seldom waiting for the writer: on 8 files of 64 MiB, 3 were as fast as
// 4 and held 4 MiB less at the peak, 2 a little slower.
constexpr std::size_t kBlocks = 3;

struct Block {
    std::unique_ptr<char[]> data;
    qint64 size = 0;
};

// The blocks read and not yet written, in order, filled by a thread of their own. Each read goes into
// a buffer of its own, which the writer hands on to the target to keep. The buffers are allocated by
// the writer, whose thread also frees them once written: memory a short-lived reader allocated would
// stay with that thread's own pool: the peak of a backup of 8 files of 64 MiB went from 31 to 53 MiB.
class ReadAhead {
public:
    ReadAhead(QIODevice& source, std::size_t blockSize) : m_source(source), m_blockSize(blockSize)
    {
        for (std::size_t i = 0; i < kBlocks; ++i)
            m_empty.push_back(std::make_unique_for_overwrite<char[]>(blockSize));
        m_reader = std::jthread([this] { read(); });
    }

    ~ReadAhead()
    {
        {
            const std::lock_guard lock(m_lock);
            m_stopping = true;
        }
        m_changed.notify_all();
        m_reader.join();
    }

    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // The next block read, waiting for it; none at the source's end. Raises a read's error in turn.
    std::optional<Block> take()
    {
        std::unique_lock lock(m_lock);
        m_changed.wait(lock, [&] { return !m_blocks.empty() || m_ended; });
        if (m_blocks.empty()) {
            if (m_error)
                std::rethrow_exception(m_error);
            return std::nullopt;
        }
        Block b = std::move(m_blocks.front());
        m_blocks.pop_front();
        lock.unlock();
        auto empty = std::make_unique_for_overwrite<char[]>(m_blockSize);
        lock.lock();
        m_empty.push_back(std::move(empty));
        lock.unlock();
        m_changed.notify_all();
        return b;
    }

private:
    void read()
    {
        for (;;) {
            Block b;
            {
                std::unique_lock lock(m_lock);
                m_changed.wait(lock, [&] { return m_stopping || !m_empty.empty(); });
                if (m_stopping)
                    return;
                b.data = std::move(m_empty.front());
                m_empty.pop_front();
            }
            std::exception_ptr error;
            try {
                b.size = detail::readSome(m_source, b.data.get(), qint64(m_blockSize));
            } catch (...) {
                error = std::current_exception();
            }
            const bool ended = error || b.size == 0;
            {
                const std::lock_guard lock(m_lock);
                if (ended) {
                    m_error = error;
                    m_ended = true;
                } else {
                    m_blocks.push_back(std::move(b));
                }
            }
            m_changed.notify_all();
            if (ended)
                return;
        }
    }

    QIODevice& m_source;
    const std::size_t m_blockSize;
    std::deque<Block> m_blocks;
    std::deque<std::unique_ptr<char[]>> m_empty; // for the reader to fill
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_ended = false; // the reader has met the end or an error
    bool m_stopping = false;
    std::exception_ptr m_error;
    std::jthread m_reader; // last, so that everything it uses is there when it starts
};

} // namespace

void CopyAhead(QIODevice& source, platform::Stream& target, std::size_t blockSize,
               const std::stop_token& cancellationToken)
{
    ReadAhead ahead(source, blockSize);
    while (!cancellationToken.stop_requested()) {
        std::optional<Block> b = ahead.take();
        if (!b) {
            detail::flush(target);
            return;
        }
        detail::writeAll(target, std::move(b->data), b->size);
    }
}

} // namespace OrvHelper::ZipHelper
