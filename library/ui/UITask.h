#pragma once

#include "platform/Dispatcher.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QFuture>
#include <QPromise>

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

// Work that must happen on the interface thread: dialogs, and whatever else touches the window.
namespace OrvHelper::UI {

namespace detail {

template <typename T> struct TaskValue;
template <typename T> struct TaskValue<QCoro::Task<T>> {
    using type = T;
};

template <typename T> struct Outcome {
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
    std::exception_ptr error;
};

template <typename T> using OutcomePromise = std::shared_ptr<QPromise<Outcome<T>>>;

// The handler on the interface thread: runs func, waits for its task and settles the promise with the
// result or the error. It returns to the dispatcher as soon as it starts waiting; nothing escapes it.
template <typename T, typename Func> QCoro::Task<void> settleOnInterfaceThread(Func func, OutcomePromise<T> promise)
{
    Outcome<T> outcome;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await func();
            outcome.value = true;
        } else {
            outcome.value.emplace(co_await func());
        }
    } catch (...) {
        outcome.error = std::current_exception();
    }
    promise->addResult(std::move(outcome));
    promise->finish();
}

} // namespace detail

// Runs func (a function returning a QCoro::Task) on the interface thread, always queued, also when the
// caller is on it already. The caller receives func's result, or the very error that func or its task
// raised, and resumes on its own thread, which must run an event loop. The interface thread's queue
// has one priority: every piece of work runs in the order it was queued.
template <typename Func, typename T = typename detail::TaskValue<std::invoke_result_t<Func&>>::type>
QCoro::Task<T> RunUITaskAsync(Func func)
{
    auto promise = std::make_shared<QPromise<detail::Outcome<T>>>();
    QFuture<detail::Outcome<T>> future = promise->future();
    promise->start();
    co_await platform::Dispatcher::runOnInterfaceThread(
        [func = std::move(func), promise]() mutable { detail::settleOnInterfaceThread<T>(std::move(func), promise); });
    detail::Outcome<T> outcome = co_await future;
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    if constexpr (!std::is_void_v<T>)
        co_return std::move(*outcome.value);
}

} // namespace OrvHelper::UI
