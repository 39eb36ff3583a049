#pragma once

#include "AppEngineHost.h"

#include "engine/EngineHost.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <exception>
#include <memory>

class QQmlApplicationEngine;
class QQmlEngine;
class QJSEngine;
class QQuickWindow;

namespace Karvello::Ui {

// How the application was started: a plain launch starts everything; any other activation nothing of
// the application's own.
enum class StartKind { Launch, Activate };

// The application object. It builds the window with its root (the status bar, the modal layer over
// the shell, the toasts and dialogs over all) behind the splash, then starts: the databases
// initialised behind the busy overlay when they need it, the status bar shown, and the welcome page
// while no usable backup folder is stored, else the main page. It shows every error that escapes a
// command, keeps the window open while the busy overlay is up, and re-reads an application's page when
// the window is activated again. One at a time.
class App : public QObject {
    Q_OBJECT
    // The theme of the window's root: dark or light.
    Q_PROPERTY(bool darkTheme READ darkTheme NOTIFY rootThemeChanged)
    Q_PROPERTY(bool splashVisible READ splashVisible NOTIFY splashVisibleChanged)
    // The user closed the window while the busy overlay was up; it closes when the overlay comes down.
    Q_PROPERTY(bool closePending READ closePending NOTIFY closePendingChanged)
public:
    App();
    ~App() override;

    static App* instance();

    // The theme the application was started in: the stored one, else light.
    static AppTheme RequestedTheme();
    // Black at 0.85: behind the busy overlay and the text-input dialog when no other background is
    // given.
    static QColor DefaultModalBackground();
    // Loads the window and, once its root is in place, starts as startKind says. Null when the markup
    // does not load.
    QQuickWindow* CreateRootElement(StartKind startKind = StartKind::Launch);
    QQuickWindow* window() const;

    QCoro::Task<> OnStartAsync(StartKind startKind, QVariant args);
    QCoro::Task<> OnSuspendingAsync();
    void OnResuming(Qt::ApplicationState previousExecutionState);

    std::chrono::seconds CacheMaxDuration() const { return m_cacheMaxDuration; }
    void setCacheMaxDuration(std::chrono::seconds duration) { m_cacheMaxDuration = duration; }

    bool darkTheme() const { return m_rootTheme == AppTheme::Dark; }
    // Re-themes the window at once.
    void setRootTheme(AppTheme theme);
    bool splashVisible() const { return m_splashVisible; }
    bool closePending() const { return m_closePending; }

    // Called by the markup once the root is in place.
    Q_INVOKABLE void rootElementCreated();
    // Called by the markup when the user closes the window: whether it may close now.
    Q_INVOKABLE bool closing();

    // Shows an error that escaped a command, and takes down the status-bar indicator and the busy
    // overlay it may have left up (a text dialog shown in the overlay's place stays open).
    void presentError(std::exception_ptr error);

protected:
    // The mouse's back button is Back, unless a dialog is open; Enter presses the focused button.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void rootThemeChanged();
    void splashVisibleChanged();
    void closePendingChanged();
    // The window closes now.
    void closeWindow();

private:
    void CoreWindow_Activated();
    void attachActivated();
    void detachActivated();
    void applicationStateChanged(Qt::ApplicationState state);
    void checkPendingClose();

    AppTheme m_requestedTheme = AppTheme::Light;
    AppTheme m_rootTheme = AppTheme::Light;
    std::chrono::seconds m_cacheMaxDuration{0};
    StartKind m_startKind = StartKind::Launch;
    bool m_splashVisible = true;
    bool m_closePending = false;
    Qt::ApplicationState m_applicationState = Qt::ApplicationActive;
    QMetaObject::Connection m_activated;
    AppEngineHost m_engineHost;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QPointer<QQuickWindow> m_window;
};

// The application object in the markup: the one the process made, never one of the markup's own.
struct AppForeign {
    Q_GADGET
    QML_FOREIGN(Karvello::Ui::App)
    QML_NAMED_ELEMENT(App)
    QML_SINGLETON
public:
    static App* create(QQmlEngine*, QJSEngine*);
};

} // namespace Karvello::Ui
