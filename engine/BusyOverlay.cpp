/*
 * Shows the busy state of EngineHost around an awaited piece of work and clears it on success and
 * on failure alike, before any error is thrown on.
 */
#include "BusyOverlay.h"

#include "EngineHost.h"

#include <exception>
#include <memory>

namespace Karvello {

QCoro::Task<void> behindBusyOverlay(QString title, BusyWork work)
{
    // Shared, so that copies of `cancel` keep the stop source alive by themselves, even after this
    // coroutine has ended.
    auto source = std::make_shared<std::stop_source>();
    const std::function<void()> cancel = [source] { source->request_stop(); };
    EngineHost::current().SetBusy(true, title, {}, {}, std::nullopt, true);
    BusyProgress progress = [title, cancel](const OrvHelper::Progresses::ProgressInfo& info) {
        EngineHost::current().SetBusy(true, title, info.Text, info.DoNotAllowCancel ? std::function<void()>() : cancel,
                                      info.DivideProgressByCount(2), true);
    };
    std::exception_ptr error;
    try {
        co_await work(source->get_token(), std::move(progress));
    } catch (...) {
        error = std::current_exception();
    }
    EngineHost::current().SetBusy(false, {}, {}, {}, std::nullopt, true);
    if (error)
        std::rethrow_exception(error);
}

} // namespace Karvello
