// The cache's operations as the interface runs them: behind the busy overlay or with the status bar's
// progress indicator, the application list told to reload afterwards.
#include "AppCache.h"
#include "CacheReporting.h"

#include "engine/BusyOverlay.h"
#include "engine/EngineHost.h"
#include "engine/StatusBar.h"

#include <exception>

namespace Karvello::KarvelloHelper {

using CacheReporting::text;

namespace {

// How an operation ended: a cancellation ends it quietly, another error is kept.
struct Outcome {
    std::exception_ptr error;
};

QCoro::Task<Outcome> settled(QCoro::Task<void> operation)
{
    Outcome outcome;
    try {
        co_await std::move(operation);
    } catch (const platform::OperationCanceledError&) {
    } catch (...) {
        outcome.error = std::current_exception();
    }
    co_return outcome;
}

void finish(const Outcome& outcome)
{
    EngineHost::current().setReloadItemsFromCashe(true);
    if (outcome.error)
        std::rethrow_exception(outcome.error);
}

using BusyOperation = std::function<QCoro::Task<void>(std::stop_token, CacheProgress, QString)>;

// The operation behind the busy overlay, its title also its working text; then the list reloads.
QCoro::Task<void> behindBusyOverlay(QString title, BusyOperation operation)
{
    finish(co_await settled(Karvello::behindBusyOverlay(
        title, [title, operation = std::move(operation)](std::stop_token token, BusyProgress progress) {
            return operation(std::move(token), std::move(progress), title);
        })));
}

} // namespace

QCoro::Task<void> Cache_Rebuild_UI()
{
    co_await behindBusyOverlay(text(QStringLiteral("RebuildingCacheData")),
                               [](std::stop_token token, CacheProgress progress, QString title) {
                                   return Cache_Rebuild(std::move(token), std::move(progress), std::move(title));
                               });
}

QCoro::Task<void> Cache_Update_UI()
{
    co_await behindBusyOverlay(text(QStringLiteral("UpdatingCacheData")),
                               [](std::stop_token token, CacheProgress progress, QString title) {
                                   return Cache_Update(std::move(token), std::move(progress), {}, {}, std::move(title));
                               });
}

QCoro::Task<void> Cache_Update_UI_StatusBar_ProgressIndicator(CacheRowCallback onDelete, CacheRowCallback onAdd,
                                                              std::stop_token cancellationToken)
{
    const QString title = text(QStringLiteral("UpdatingCacheData"));
    CacheProgress progress;
    // The bar is looked up at each use: the window that draws it may go while the update runs.
    if (platform::StatusBar* indicator = Helper::StatusBar_ProgressIndicator()) {
        indicator->setProgressText(title);
        indicator->setProgressVisible(true);
        progress = [](const OrvHelper::Progresses::ProgressInfo& info) {
            if (platform::StatusBar* bar = Helper::StatusBar_ProgressIndicator()) {
                bar->setProgressValue(info.DivideProgressByCount(2));
                bar->setProgressText(info.Text);
            }
        };
    }
    const Outcome outcome = co_await settled(
        Cache_Update(std::move(cancellationToken), std::move(progress), std::move(onDelete), std::move(onAdd), title));
    if (platform::StatusBar* indicator = Helper::StatusBar_ProgressIndicator()) {
        indicator->setProgressValue(std::nullopt);
        indicator->setProgressVisible(false);
    }
    finish(outcome);
}

QCoro::Task<void> Cache_Clear_UI()
{
    co_await Helper::StatusBar_ProgressIndicator_Visible(
        true, text(QStringLiteral("ClearingCache"), QStringLiteral("Clearing Cache...")));
    const Outcome outcome = co_await settled(Cache_Clear({}));
    co_await Helper::StatusBar_ProgressIndicator_Visible(false, QString(QLatin1String("")));
    finish(outcome);
}

} // namespace Karvello::KarvelloHelper
