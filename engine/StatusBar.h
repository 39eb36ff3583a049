#pragma once

#include "platform/Notifications.h"

#include <QCoro/QCoroTask>
#include <QString>

// The phone's status bar and its progress indicator. Without a status bar each helper does nothing.
// Called on the interface thread, but for StatusBar_Visible.
namespace Karvello::Helper {

// The status bar, or null where there is none.
platform::StatusBar* GetStatusBar();
// The status bar that carries the progress indicator, or null.
platform::StatusBar* StatusBar_ProgressIndicator();

// Shows the indicator with msg, or hides it; its progress value is left as it is.
QCoro::Task<void> StatusBar_ProgressIndicator_Visible(bool show, QString msg);
// Shows the bar in the theme's colours (light: black on white, dark: white on black, opaque), or hides it.
QCoro::Task<void> StatusBar_VisibleAsync(bool visible);
// The same from any thread: done at once on the interface thread, else handed to it; returns at once.
void StatusBar_Visible(bool visible);

} // namespace Karvello::Helper
