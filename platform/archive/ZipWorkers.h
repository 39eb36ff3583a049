#pragma once

#include "ZipBlock.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::zip {

// The threads that compress the archives' blocks, one per core, started as work arrives and kept for
// the life of the process: a collection writes many archives, and starting threads for each would
// cost more than small ones take to write. Blocks are owned by the caller, which must keep each one
// until wait() has returned for it.
// Whoever waits for a block that no worker has taken yet runs it itself, so that waiting never
// leaves a core idle and the caller never depends on a free thread.
class ZipWorkers {
public:
    static ZipWorkers& shared();

    ZipWorkers();
    // Fails the blocks not started and waits for those running.
    ~ZipWorkers();
    ZipWorkers(const ZipWorkers&) = delete;
    ZipWorkers& operator=(const ZipWorkers&) = delete;

    std::size_t size() const { return m_limit; }
    void submit(ZipBlock& block);
    static bool done(const ZipBlock& block) { return block.done.load(std::memory_order_acquire); }
    void wait(ZipBlock& block);
    // Runs the block on the calling thread, with compressors of that thread's own.
    static void runHere(ZipBlock& block);

private:
    void work(ZipCompressors& compressors);

    std::size_t m_limit;
    std::mutex m_lock;
    std::condition_variable m_todoChanged;
    std::condition_variable m_finished;
    std::deque<ZipBlock*> m_todo;
    std::vector<std::thread> m_threads;
    std::size_t m_idle = 0;
    bool m_stopping = false;
};

} // namespace platform::zip
