/*
 * Makes the window's own dialog, toast and status bar services the current ones behind the
 * platform layer's three interfaces.
 */
#include "WindowServices.h"

#include "DialogService.h"
#include "StatusBarService.h"
#include "Toasts.h"

namespace Karvello::Ui {

void installWindowServices()
{
    platform::Dialogs::setCurrent(DialogService::instance());
    platform::ToastNotifier::setCurrent(Toasts::instance());
    platform::StatusBar::setCurrent(StatusBarService::instance());
}

} // namespace Karvello::Ui
