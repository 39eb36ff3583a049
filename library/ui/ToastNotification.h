#pragma once

#include "NotificationAudioNames.h"

#include <QString>

namespace OrvHelper::UI {

// Shows a short toast at once: one line of text, the image "ms-appx:///assets/<assetsImageFileName>"
// (none for an empty name), the sound of audioName and, when argument is not empty, the launch
// argument handed back when the user taps the toast. Does not wait for the toast; without a toast
// notifier installed nothing is shown.
void ShowToastNotification(const QString& assetsImageFileName, const QString& text, NotificationAudioNames audioName,
                           const QString& argument);
// The same without an image.
void ShowToastNotification(const QString& text, NotificationAudioNames audioName, const QString& argument);

// The notification document ShowToastNotification shows.
QString ToastNotificationXml(const QString& assetsImageFileName, const QString& text, NotificationAudioNames audioName,
                             const QString& argument);

} // namespace OrvHelper::UI
