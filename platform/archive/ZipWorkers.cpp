#include "ZipWorkers.h"

#include <algorithm>

namespace platform::zip {

ZipWorkers& ZipWorkers::shared()
{
    static ZipWorkers workers;
    return workers;
}

ZipWorkers::ZipWorkers() : m_limit(std::max(1u, std::thread::hardware_concurrency())) {}

ZipWorkers::~ZipWorkers()
{
    {
        // Only at exit, with no archive left open if all went well; a block not started fails, so
        // that an archive still waiting for it fails rather than waits for ever.
        std::lock_guard lock(m_lock);
        m_stopping = true;
        for (ZipBlock* block : m_todo) {
            block->failed = true;
            block->done.store(true, std::memory_order_release);
        }
        m_todo.clear();
    }
    m_todoChanged.notify_all();
    m_finished.notify_all();
    for (std::thread& t : m_threads)
        t.join();
}

void ZipWorkers::submit(ZipBlock& block)
{
    std::unique_lock lock(m_lock);
    m_todo.push_back(&block);
    // Workers still busy take the next blocks as they finish; waking one costs a system call on
    // either side, more than deflating a small file, so one is woken only when the busy ones cannot
    // keep up.
    const std::size_t busy = m_threads.size() - m_idle;
    if (m_todo.size() <= busy)
        return;
    if (m_idle == 0) {
        if (m_threads.size() < m_limit)
            m_threads.emplace_back([this] {
                ZipCompressors compressors;
                work(compressors);
            });
        return;
    }
    lock.unlock();
    m_todoChanged.notify_one();
}

void ZipWorkers::wait(ZipBlock& block)
{
    std::unique_lock lock(m_lock);
    if (done(block))
        return;
    const auto queued = std::find(m_todo.begin(), m_todo.end(), &block);
    if (queued != m_todo.end()) {
        m_todo.erase(queued);
        lock.unlock();
        runHere(block);
        return;
    }
    m_finished.wait(lock, [&] { return done(block); });
}

void ZipWorkers::runHere(ZipBlock& block)
{
    // Each thread has compressors of its own: archives may be written on several at once.
    thread_local ZipCompressors own;
    own.run(block);
    block.done.store(true, std::memory_order_release);
}

void ZipWorkers::work(ZipCompressors& compressors)
{
    std::unique_lock lock(m_lock);
    for (;;) {
        ++m_idle;
        m_todoChanged.wait(lock, [&] { return m_stopping || !m_todo.empty(); });
        --m_idle;
        if (m_stopping)
            return;
        ZipBlock* block = m_todo.front();
        m_todo.pop_front();
        lock.unlock();
        compressors.run(*block);
        lock.lock();
        block->done.store(true, std::memory_order_release);
        m_finished.notify_all();
    }
}

} // namespace platform::zip
