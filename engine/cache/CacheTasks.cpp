// The cache's operations started on a worker, their reports handed to the interface thread.
#include "AppCache.h"
#include "CacheSteps.h"

#include "platform/Dispatcher.h"
#include "platform/Worker.h"

#include <exception>
#include <variant>

namespace Karvello::KarvelloHelper {

namespace {

// The callback called on the worker that hands each call to the interface thread; none for none.
template <typename Value>
std::function<void(const Value&)> onInterfaceThread(std::function<void(const Value&)> callback)
{
    if (!callback)
        return {};
    auto shared = std::make_shared<std::function<void(const Value&)>>(std::move(callback));
    return [shared](const Value& value) { platform::Dispatcher::post([shared, value] { (*shared)(value); }); };
}

CacheSteps::CacheReports relayed(CacheProgress progress, CacheRowCallback onDelete, CacheRowCallback onAdd)
{
    return {onInterfaceThread(std::move(progress)), onInterfaceThread(std::move(onDelete)),
            onInterfaceThread(std::move(onAdd))};
}

// Runs the step on a worker; the caller resumes only once the calls it handed on have run, also when
// the step failed.
template <typename Step> QCoro::Task<std::invoke_result_t<Step>> runStep(std::stop_token token, Step step)
{
    using Result = std::invoke_result_t<Step>;
    std::exception_ptr error;
    std::optional<std::conditional_t<std::is_void_v<Result>, std::monostate, Result>> result;
    try {
        if constexpr (std::is_void_v<Result>) {
            co_await platform::runOnWorker(token, std::move(step));
        } else {
            result = co_await platform::runOnWorker(token, std::move(step));
        }
    } catch (...) {
        error = std::current_exception();
    }
    co_await platform::Dispatcher::runOnInterfaceThread([] {});
    if (error)
        std::rethrow_exception(error);
    if constexpr (!std::is_void_v<Result>)
        co_return std::move(*result);
}

} // namespace

QCoro::Task<void> Cache_Update(std::stop_token cancellationToken, CacheProgress progress, CacheRowCallback onDelete,
                               CacheRowCallback onAdd, QString WorkingText)
{
    co_await runStep(cancellationToken,
                     [files = CacheSteps::CacheFiles::current(),
                      reports = relayed(std::move(progress), std::move(onDelete), std::move(onAdd)), WorkingText,
                      cancellationToken] { CacheSteps::Update(files, reports, WorkingText, cancellationToken); });
}

QCoro::Task<void> Cache_Update_NoProgress(std::stop_token cancellationToken)
{
    co_await runStep(cancellationToken, [files = CacheSteps::CacheFiles::current(), cancellationToken] {
        CacheSteps::UpdateNoProgress(files, cancellationToken);
    });
}

QCoro::Task<void> Cache_Rebuild(std::stop_token cancellationToken, CacheProgress progress, QString WorkingText)
{
    co_await runStep(cancellationToken,
                     [files = CacheSteps::CacheFiles::current(), reports = relayed(std::move(progress), {}, {}),
                      WorkingText,
                      cancellationToken] { CacheSteps::Rebuild(files, reports, WorkingText, cancellationToken); });
}

QCoro::Task<void> Cache_Rebuild_NoProgress(std::stop_token cancellationToken)
{
    co_await runStep(cancellationToken, [files = CacheSteps::CacheFiles::current(), cancellationToken] {
        CacheSteps::RebuildNoProgress(files, cancellationToken);
    });
}

QCoro::Task<void> Cache_Clear(std::stop_token cancellationToken)
{
    co_await runStep(cancellationToken, [files = CacheSteps::CacheFiles::current()] { CacheSteps::Clear(files); });
}

QCoro::Task<bool> Cache_CheckForUpdate(std::stop_token cancellationToken)
{
    co_return co_await runStep(cancellationToken, [files = CacheSteps::CacheFiles::current(), cancellationToken] {
        return CacheSteps::CheckForUpdate(files, cancellationToken);
    });
}

} // namespace Karvello::KarvelloHelper
