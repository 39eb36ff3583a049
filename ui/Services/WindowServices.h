#pragma once

namespace Karvello::Ui {

// Installs what the window draws for the platform: the modal dialogs, the toasts and the status bar
// (platform::Dialogs, platform::ToastNotifier, platform::StatusBar). Call once on the interface thread
// before the window is loaded; the window shows them through DialogLayer, ToastLayer and StatusBarView.
void installWindowServices();

} // namespace Karvello::Ui
