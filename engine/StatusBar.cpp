/*
 * Shows, hides and colours the status bar and drives its progress indicator. Both getters return
 * the same current bar, asked for anew at each call, and a null one ends the helper without
 * effect. The two coroutines wait for nothing and act on the caller's thread; StatusBar_Visible
 * alone moves the work to the interface thread.
 */
#include "StatusBar.h"

#include "EngineHost.h"

#include "platform/Dispatcher.h"

namespace Karvello::Helper {

namespace {

void setVisible(bool visible)
{
    platform::StatusBar* bar = GetStatusBar();
    if (!bar)
        return;
    if (visible) {
        // The theme is read at each showing, so a bar already visible keeps its colours until it
        // is shown again.
        const bool light = EngineHost::current().appTheme() == AppTheme::Light;
        bar->setColors(light ? Qt::white : Qt::black, light ? Qt::black : Qt::white, 1.0);
        bar->setVisible(true);
    } else {
        bar->setVisible(false);
    }
}

} // namespace

platform::StatusBar* GetStatusBar()
{
    return platform::StatusBar::current();
}

platform::StatusBar* StatusBar_ProgressIndicator()
{
    return platform::StatusBar::current();
}

QCoro::Task<void> StatusBar_ProgressIndicator_Visible(bool show, QString msg)
{
    platform::StatusBar* indicator = StatusBar_ProgressIndicator();
    if (!indicator)
        co_return;
    if (show) {
        // The text is set first, so the indicator does not appear with an old message.
        indicator->setProgressText(msg);
        indicator->setProgressVisible(true);
    } else {
        indicator->setProgressVisible(false);
    }
}

QCoro::Task<void> StatusBar_VisibleAsync(bool visible)
{
    setVisible(visible);
    co_return;
}

void StatusBar_Visible(bool visible)
{
    // On the interface thread the bar changes at once; from elsewhere the change is queued there.
    if (platform::Dispatcher::onInterfaceThread())
        setVisible(visible);
    else
        platform::Dispatcher::post([visible] { setVisible(visible); });
}

} // namespace Karvello::Helper
