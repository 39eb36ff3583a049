// The replaceable services that the interface layer installs: dialogs, toasts and the status bar.
#include "Dialogs.h"
#include "Notifications.h"

namespace platform {

namespace {
Dialogs* dialogs = nullptr;
ToastNotifier* notifier = nullptr;
StatusBar* statusBar = nullptr;
} // namespace

Dialogs* Dialogs::current()
{
    return dialogs;
}

void Dialogs::setCurrent(Dialogs* current)
{
    dialogs = current;
}

ToastNotifier* ToastNotifier::current()
{
    return notifier;
}

void ToastNotifier::setCurrent(ToastNotifier* current)
{
    notifier = current;
}

StatusBar* StatusBar::current()
{
    return statusBar;
}

void StatusBar::setCurrent(StatusBar* current)
{
    statusBar = current;
}

} // namespace platform
