#pragma once

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QFuture>
#include <QPromise>

#include "Outcome.h"

#include <exception>
#include <functional>
#include <optional>
#include <type_traits>

namespace platform::Dispatcher {

// Runs work on the interface thread (the thread of the application object), after what is queued
// there already. Safe from any thread; returns at once.
void post(std::function<void()> work);

// True on the interface thread.
bool onInterfaceThread();

// Runs work on the interface thread, always queued, and waits for it; its result or its very error
// comes back. On the interface thread itself it runs at once instead (waiting would deadlock).
// For blocking code on workers, which have no event loop to resume a coroutine on.
template <typename Work> std::invoke_result_t<Work> invokeAndWait(Work work);

// The coroutine form, for coroutines on the interface thread: work is always queued behind what is
// waiting there, and the caller resumes with its result or its very error.
template <typename Work> QCoro::Task<std::invoke_result_t<Work>> runOnInterfaceThread(Work work);

namespace detail {
void invokeBlocking(std::function<void()> work);
} // namespace detail

template <typename Work> std::invoke_result_t<Work> invokeAndWait(Work work)
{
    using Result = std::invoke_result_t<Work>;
    if (onInterfaceThread())
        return platform::detail::unwrap<Result>(platform::detail::capture(work));
    platform::detail::Outcome<Result> outcome;
    detail::invokeBlocking([&] { outcome = platform::detail::capture(work); });
    return platform::detail::unwrap<Result>(std::move(outcome));
}

template <typename Work> QCoro::Task<std::invoke_result_t<Work>> runOnInterfaceThread(Work work)
{
    using Result = std::invoke_result_t<Work>;
    auto promise = std::make_shared<QPromise<platform::detail::Outcome<Result>>>();
    QFuture<platform::detail::Outcome<Result>> future = promise->future();
    promise->start();
    post([promise, work = std::move(work)]() mutable {
        promise->addResult(platform::detail::capture(work));
        promise->finish();
    });
    platform::detail::Outcome<Result> outcome = co_await future;
    co_return platform::detail::unwrap<Result>(std::move(outcome));
}

} // namespace platform::Dispatcher
