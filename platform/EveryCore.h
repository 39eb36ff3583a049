#pragma once

#include <cstddef>
#include <functional>
#include <stop_token>

namespace platform {

// How many threads forEachOnEveryCore runs for `count` items: one per core, at most one per item.
std::size_t everyCoreWorkers(std::size_t count);

// Runs work(item, worker) for every item from 0 to count - 1, several at once on everyCoreWorkers(count)
// threads, the calling one included; `worker` tells the threads apart (0 to that number - 1), for
// state of their own. Items are handed out in order: once one throws, or the token is set, no new item
// is taken and those taken run to their end, so every item before the lowest failing one has run.
// Rethrows the exception of the lowest failing item once every thread has stopped; no thread
// outlives the call. With `workers` given, at most that many threads run (1: the calling one alone).
void forEachOnEveryCore(std::size_t count, std::stop_token token,
                        const std::function<void(std::size_t item, std::size_t worker)>& work, std::size_t workers = 0);

} // namespace platform
