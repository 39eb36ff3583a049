#pragma once

#include "platform/Notifications.h"

#include <QString>
#include <QVariantMap>

// Toasts from a notification document of the caller's, or from a title and a line of content.
namespace OrvHelper::ToastHelper {

// Shows the toast of the document xml with its tag and group (empty: none) and returns it. Throws
// platform::Error (InvalidArgument) when xml is not a well-formed document. Without a toast notifier
// installed the toast is returned unshown.
platform::ToastNotification PopCustomToast(const QString& xml, const QString& tag = {}, const QString& group = {});

// A toast of the generic template with the title and the content as its two texts.
platform::ToastNotification PopToast(const QString& title, const QString& content, const QString& tag = {},
                                     const QString& group = {});

// One line per entry, "key: value", joined by a line feed, none after the last; "" for none.
QString ToString(const QVariantMap& values);

} // namespace OrvHelper::ToastHelper
