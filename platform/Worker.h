#pragma once

#include "Error.h"
#include "Outcome.h"
#include "ThreadCheck.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <memory>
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

    // The work and its outcome travel in a box that the pool's task only points to: the task is moved
    // about before the work starts, out of sight of the hand-off. The work's captures go on the worker,
    // before the caller resumes.
    struct Box {
        std::optional<Work> work;
        std::optional<detail::Outcome<Result>> outcome;
    };
    auto box = std::make_shared<Box>();
    box->work.emplace(std::move(work));
    ThreadCheck::handOver(box.get());
    QFuture<void> future = QtConcurrent::run([box] {
        ThreadCheck::takeOver(box.get());
        box->outcome.emplace(detail::capture(*box->work));
        box->work.reset();
        ThreadCheck::handOver(box.get());
    });
    co_await future;
    ThreadCheck::takeOver(box.get());
    if (!box->outcome)
        throw OperationCanceledError();
    co_return detail::unwrap<Result>(std::move(*box->outcome));
}

} // namespace platform
