#include "ZipReadAhead.h"

#include "library/helpers/detail/CheckedIo.h"
#include "platform/FileStream.h"

#include <algorithm>
#include <cstring>

namespace OrvHelper::ZipHelper {

namespace {

// A few threads keep the writing one fed: each file costs them several system calls and a path
// lookup, the writer a copy into its block.
constexpr std::size_t kThreads = 4;
// Files held ahead of the one taken last.
constexpr std::size_t kWindow = 64;
// Larger files are streamed by the writer in large reads, where the calls per file matter little.
constexpr std::size_t kLargest = std::size_t(256) << 10;

} // namespace

ZipReadAhead::ZipReadAhead(const std::vector<platform::StorageFile>& files) : m_files(files), m_slots(kWindow)
{
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t threads = std::min(kThreads, std::max<std::size_t>(1, cores - 1));
    for (std::size_t t = 0; t < threads; ++t)
        m_threads.emplace_back([this] { readAhead(); });
}

ZipReadAhead::~ZipReadAhead()
{
    {
        const std::lock_guard lock(m_lock);
        m_stopping = true;
    }
    m_roomMade.notify_all();
    m_threads.clear();
}

void ZipReadAhead::readAhead()
{
    std::unique_lock lock(m_lock);
    for (;;) {
        if (!m_stopping && m_next < m_files.size() && m_next >= m_taken + kWindow) {
            ++m_waitingForRoom;
            m_roomMade.wait(lock, [&] { return m_stopping || m_next < m_taken + kWindow; });
            --m_waitingForRoom;
        }
        if (m_stopping || m_next >= m_files.size())
            return;
        const std::size_t i = m_next++;
        lock.unlock();
        Slot slot = read(i);
        lock.lock();
        m_slots[i % kWindow] = std::move(slot);
        m_slots[i % kWindow].ready = true;
        m_readied.notify_all();
    }
}

std::optional<ZipReadAhead::File> ZipReadAhead::take(std::size_t i)
{
    std::unique_lock lock(m_lock);
    Slot slot;
    if (i >= m_next) {
        // The threads are behind: reading it here beats waiting for them.
        m_next = i + 1;
        lock.unlock();
        slot = read(i);
        lock.lock();
    } else {
        m_readied.wait(lock, [&] { return m_slots[i % kWindow].ready; });
        slot = std::move(m_slots[i % kWindow]);
        m_slots[i % kWindow] = Slot();
    }
    m_taken = i + 1;
    // Threads waiting for room are woken once half the window is free, not for every file taken.
    const bool wake = m_waitingForRoom > 0 && m_next <= m_taken + kWindow / 2;
    lock.unlock();
    if (wake)
        m_roomMade.notify_all();
    if (slot.error)
        std::rethrow_exception(slot.error);
    return std::move(slot.file);
}

ZipReadAhead::Slot ZipReadAhead::read(std::size_t i) const
{
    Slot slot;
    try {
        const platform::StorageFile& file = m_files[i];
        File read;
        read.modified = file.dateModifiedTicks();
        const auto source = file.open(platform::FileAccessMode::Read);
        const qint64 size = source->size();
        if (size < 0 || std::size_t(size) > kLargest)
            return slot;
        // One byte more than the length shows the end in the same read, unless the file grew.
        std::size_t capacity = std::size_t(size) + 1;
        read.content.reset(new char[capacity]);
        for (;;) {
            if (read.size == capacity) {
                if (capacity > kLargest)
                    return slot;
                auto larger = std::make_unique<char[]>(capacity * 2);
                std::memcpy(larger.get(), read.content.get(), read.size);
                read.content = std::move(larger);
                capacity *= 2;
            }
            const qint64 n = detail::readSome(*source, read.content.get() + read.size, qint64(capacity - read.size));
            if (n == 0)
                break;
            read.size += std::size_t(n);
        }
        source->finish();
        slot.file = std::move(read);
    } catch (...) {
        slot.error = std::current_exception();
    }
    return slot;
}

} // namespace OrvHelper::ZipHelper
