/*
 * Runs a numbered batch of work on several threads that draw items from one atomic counter, so a
 * slow item does not hold up the others. The calling thread works too, the started threads are
 * joined before the function returns, and the exception of the lowest failing item is rethrown to
 * the caller.
 */
#include "EveryCore.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

std::size_t everyCoreWorkers(std::size_t count)
{
    // hardware_concurrency() may answer 0 when the number is unknown, which max turns into 1; 3
    // items on 8 cores give 3.
    return std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency()));
}

void forEachOnEveryCore(std::size_t count, std::stop_token token,
                        const std::function<void(std::size_t item, std::size_t worker)>& work, std::size_t workers)
{
    const std::size_t threads = workers == 0 ? everyCoreWorkers(count) : std::min(workers, everyCoreWorkers(count));
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> failed = false;
    std::mutex lock;
    std::size_t firstFailure = count;
    std::exception_ptr error;
    const auto run = [&](std::size_t worker) {
        for (;;) {
            if (token.stop_requested() || failed.load())
                return;
            const std::size_t item = next.fetch_add(1);
            if (item >= count)
                return;
            try {
                work(item, worker);
            } catch (...) {
                const std::lock_guard guard(lock);
                if (item < firstFailure) {
                    firstFailure = item;
                    error = std::current_exception();
                }
                failed = true;
            }
        }
    };
    {
        // The inner block joins the threads at its end, so error can be read below without the
        // lock.
        std::vector<std::jthread> started;
        for (std::size_t worker = 1; worker < threads; ++worker)
            started.emplace_back(run, worker);
        run(0);
    }
    if (error)
        std::rethrow_exception(error);
}

} // namespace platform
