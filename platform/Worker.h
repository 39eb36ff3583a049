#pragma once

#include "Error.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <optional>
#include <stop_token>
#include <type_traits>

namespace platform {

// The one way to start blocking work on a worker thread of the pool. A token already set at the call
// ends the task as canceled (OperationCanceledError) before any work; the work itself polls the token
// and stops quietly. An error that escapes the work reaches the awaiting caller as itself, not wrapped.
// The caller resumes on its own thread.
template <typename Work>
QCoro::Task<std::invoke_result_t<Work>> runOnWorker(std::stop_token token, Work work)
{
    using Result = std::invoke_result_t<Work>;
    if (token.stop_requested())
        throw OperationCanceledError();

    struct Outcome {
        std::optional<std::conditional_t<std::is_void_v<Result>, bool, Result>> value;
        std::exception_ptr error;
    };
    QFuture<Outcome> future = QtConcurrent::run([work = std::move(work)]() mutable {
        Outcome outcome;
        try {
            if constexpr (std::is_void_v<Result>) {
                work();
                outcome.value = true;
            } else {
                outcome.value.emplace(work());
            }
        } catch (...) {
            outcome.error = std::current_exception();
        }
        return outcome;
    });
    Outcome outcome = co_await future;
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    if constexpr (!std::is_void_v<Result>)
        co_return std::move(*outcome.value);
}

}  // namespace platform
