#pragma once

#include "Error.h"
#include "Outcome.h"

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
template <typename Work> QCoro::Task<std::invoke_result_t<Work>> runOnWorker(std::stop_token token, Work work)
{
    using Result = std::invoke_result_t<Work>;
    if (token.stop_requested())
        throw OperationCanceledError();

    QFuture<detail::Outcome<Result>> future =
        QtConcurrent::run([work = std::move(work)]() mutable { return detail::capture(work); });
    co_return detail::unwrap<Result>(co_await future);
}

} // namespace platform
