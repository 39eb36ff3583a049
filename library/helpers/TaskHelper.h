#pragma once

#include "platform/Worker.h"

#include <QCoro/QCoroTask>

#include <exception>
#include <optional>
#include <stop_token>
#include <type_traits>
#include <utility>

// Asynchronous work started on a worker thread rather than on the caller's.
namespace OrvHelper::TaskHelper {

namespace detail {

// Awaits task and keeps its error.
template <typename T> QCoro::Task<void> settle(QCoro::Task<T> task, std::optional<T>& value, std::exception_ptr& error)
{
    try {
        value.emplace(co_await std::move(task));
    } catch (...) {
        error = std::current_exception();
    }
}

inline QCoro::Task<void> settle(QCoro::Task<void> task, std::exception_ptr& error)
{
    try {
        co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
}

} // namespace detail

// Runs the task to its end in a nested event loop of the calling thread; its value, or its error
// raised. (QCoro::waitFor alone would wait for ever on a task that fails.)
template <typename T> T WaitFor(QCoro::Task<T> task)
{
    std::exception_ptr error;
    if constexpr (std::is_void_v<T>) {
        QCoro::waitFor(detail::settle(std::move(task), error));
        if (error)
            std::rethrow_exception(error);
    } else {
        std::optional<T> value;
        QCoro::waitFor(detail::settle(std::move(task), value, error));
        if (error)
            std::rethrow_exception(error);
        return std::move(*value);
    }
}

// Calls func on a worker and waits there for the task it returns; the result, or the error that func
// or its task raised, reaches the caller. A token already set at the call ends the task as canceled
// (platform::OperationCanceledError) before func is called; func receives no token of its own.
template <typename Func>
auto RunTaskAsync(Func func, std::stop_token cancellationToken)
    -> QCoro::Task<typename std::invoke_result_t<Func&>::value_type>
{
    using Result = typename std::invoke_result_t<Func&>::value_type;
    if constexpr (std::is_void_v<Result>) {
        // The form without a result waits for func's task and yields true, which is dropped.
        auto yieldsTrue = [func = std::move(func)]() mutable -> QCoro::Task<bool> {
            co_await func();
            co_return true;
        };
        co_await RunTaskAsync(std::move(yieldsTrue), std::move(cancellationToken));
    } else {
        co_return co_await platform::runOnWorker(std::move(cancellationToken),
                                                 [func = std::move(func)]() mutable { return WaitFor(func()); });
    }
}

} // namespace OrvHelper::TaskHelper
