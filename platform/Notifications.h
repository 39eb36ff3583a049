#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace platform {

// A toast: the notification document (a "toast" element with its visual binding, texts, optional
// image and audio, and the attributes duration and launch), with its tag and group.
struct ToastNotification {
    QString xml;
    QString tag;
    QString group;
};

// Shows toasts; drawn in the window here. The interface layer installs its own; tests install theirs.
class ToastNotifier {
public:
    virtual ~ToastNotifier() = default;
    virtual void show(const ToastNotification& toast) = 0;

    // The notifier in use, or null while none is installed.
    static ToastNotifier* current();
    static void setCurrent(ToastNotifier* notifier);
};

// The phone's status bar with its progress indicator; drawn in the window here. Null where there is
// none. Called on the interface thread.
class StatusBar {
public:
    virtual ~StatusBar() = default;

    virtual void setColors(const QColor& background, const QColor& foreground, double backgroundOpacity) = 0;
    virtual void setVisible(bool visible) = 0;

    virtual void setProgressText(const QString& text) = 0;
    // A value from 0 to 1, or none for an indeterminate indicator.
    virtual void setProgressValue(std::optional<double> value) = 0;
    virtual void setProgressVisible(bool visible) = 0;

    static StatusBar* current();
    static void setCurrent(StatusBar* bar);
};

} // namespace platform
