/*
 * Ties the engine, the dialogs, the error display and the navigation together from start to exit.
 * The constructor registers this object's services in process-wide slots, CreateRootElement()
 * loads the window, and rootElementCreated() then starts OnStartAsync(), which prepares the
 * databases and opens the first page. After that, changes of application state and window
 * activations refresh what is on screen. The destructor takes the registrations back.
 */
#include "App.h"

#include "ui/Pickers/PagePickers.h"
#include "ui/Services/DialogService.h"
#include "ui/Services/WindowServices.h"
#include "ui/SettingsService.h"
#include "ui/Views/Busy.h"
#include "ui/Views/Shell.h"
#include "ui/kit/BackButton.h"
#include "ui/kit/Commands.h"
#include "ui/kit/HamburgerMenu.h"
#include "ui/kit/ModalHost.h"
#include "ui/kit/NavigationService.h"

#include "engine/DatabaseInitialization.h"
#include "engine/ErrorText.h"
#include "engine/StatusBar.h"
#include "library/culture/CultureHelper.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Worker.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

namespace Karvello::Ui {

namespace {
App* current = nullptr;

// The fallback is decoded as UTF-8 because such texts hold characters like the ellipsis.
QString text(const char* key, const char* fallback)
{
    return OrvHelper::CultureHelper::getLocalizedString(QLatin1String(key), QString::fromUtf8(fallback));
}

} // namespace

App::App()
{
    current = this;
    m_requestedTheme = SettingsService::Instance().AppTheme();
    m_rootTheme = m_requestedTheme;
    m_cacheMaxDuration = SettingsService::Instance().CacheMaxDuration();
    try {
        // Numbers and dates follow the stored language from the start; the texts do already.
        SettingsService::Instance().SetCurrentCultureInfo(true);
    } catch (const std::exception& e) {
        // A failure here is only logged, so the application still starts.
        qWarning("Could not apply the stored language: %s", e.what());
    }

    EngineHost::setCurrent(&m_engineHost);
    platform::Pickers::setCurrent(PagePickers::instance());
    // The presenter captures this object, so the destructor has to clear it.
    kit::setErrorPresenter([this](std::exception_ptr error) { presentError(error); });
    installWindowServices();

    kit::ModalHost* host = kit::ModalHost::instance();
    connect(host, &kit::ModalHost::isModalChanged, this, &App::checkPendingClose);
    connect(host, &kit::ModalHost::modalContentChanged, this, &App::checkPendingClose);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &App::applicationStateChanged);
}

App::~App()
{
    detachActivated();
    if (m_window)
        m_window->removeEventFilter(this);
    // The markup's objects go while this object and its registrations still stand, as they may
    // reach for them on the way out.
    m_engine.reset();
    kit::setErrorPresenter({});
    // Cleared only while it is still ours, so a replacement set by other code stays in place; the
    // engine host below follows the same rule.
    if (platform::Pickers::current() == PagePickers::instance())
        platform::Pickers::setCurrent(nullptr);
    if (&EngineHost::current() == &m_engineHost)
        EngineHost::setCurrent(nullptr);
    current = nullptr;
}

App* App::instance()
{
    return current;
}

// C++ ownership keeps the QML engine from deleting the application object, which itself owns that
// engine.
App* AppForeign::create(QQmlEngine*, QJSEngine*)
{
    // The markup runs only inside the application object's own window.
    QQmlEngine::setObjectOwnership(current, QQmlEngine::CppOwnership);
    return current;
}

QColor App::DefaultModalBackground()
{
    return QColor::fromRgbF(0, 0, 0, 0.85f);
}

// The theme read from the settings at construction; setRootTheme() leaves it alone. Without an
// application object the answer is Light.
AppTheme App::RequestedTheme()
{
    return current ? current->m_requestedTheme : AppTheme::Light;
}

QQuickWindow* App::CreateRootElement(StartKind startKind)
{
    // Stored before the load, so that rootElementCreated() finds it even if the markup calls it
    // while loading.
    m_startKind = startKind;
    m_engine = std::make_unique<QQmlApplicationEngine>();
    // The module's markup is compiled in below the resource root.
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    m_engine->load(QUrl(QStringLiteral("qrc:/Karvello/Views/AppWindow.qml")));
    // Null when the markup did not load or its first root object is not a window; the caller gets
    // that null back.
    m_window =
        m_engine->rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(m_engine->rootObjects().first());
    if (m_window)
        m_window->installEventFilter(this);
    return m_window;
}

QQuickWindow* App::window() const
{
    return m_window;
}

void App::setRootTheme(AppTheme theme)
{
    if (m_rootTheme == theme)
        return;
    m_rootTheme = theme;
    emit rootThemeChanged();
}

void App::rootElementCreated()
{
    // The shell gets its navigation service before the start below navigates to a page.
    if (Shell* shell = Shell::Instance())
        shell->SetNavigationService(kit::NavigationService::instance());
    m_splashVisible = false;
    emit splashVisibleChanged();
    kit::startCommand(OnStartAsync(m_startKind, {}));
}

// Any start kind other than Launch ends at once, without opening a page.
QCoro::Task<> App::OnStartAsync(StartKind startKind, QVariant)
{
    if (startKind != StartKind::Launch)
        co_return;
    // This object may be deleted while an await is pending. The pointer then turns null, and it is
    // tested before members are used again.
    QPointer<App> self(this);
    std::exception_ptr initializationError;
    try {
        if (co_await platform::runOnWorker({}, [] { return dbHelper::DB_Initialize_Required(); })) {
            Busy::SetBusy(true, text("InitializingDatabase", "Preparing the databases…"), {}, nullptr, std::nullopt,
                          std::nullopt, true);
            // A returned error and a thrown one both end up in initializationError, so the user is
            // told in one place.
            const std::optional<platform::Error> favoritesError = co_await dbHelper::InitializeDBAsync();
            Busy::SetBusy(false, {}, {}, nullptr, std::nullopt, std::nullopt, false);
            if (favoritesError)
                initializationError = std::make_exception_ptr(*favoritesError);
        }
    } catch (...) {
        initializationError = std::current_exception();
    }
    // The user learns of it and the overlay comes down; the start goes on, for the pages that do not
    // need the databases and for the settings that rebuild the cache.
    if (initializationError && self)
        presentError(initializationError);
    co_await Helper::StatusBar_VisibleAsync(true);
    const std::optional<platform::StorageFolder> backupFolder =
        co_await SettingsService::Instance().BackupFolder_Storage();
    if (!self)
        co_return;
    co_await kit::NavigationService::instance()->NavigateAsync(backupFolder ? QStringLiteral("MainPage")
                                                                            : QStringLiteral("WelcomePage"));
    // Connected only after the first navigation, so activations during the start do not refresh
    // anything.
    if (self)
        attachActivated();
}

QCoro::Task<> App::OnSuspendingAsync()
{
    detachActivated();
    co_return;
}

// Only a direct change from Suspended to Active counts as resuming. Going from Inactive to Active,
// as on an ordinary switch between windows, returns at once.
void App::OnResuming(Qt::ApplicationState previousExecutionState)
{
    if (previousExecutionState != Qt::ApplicationSuspended)
        return;
    kit::NavigationService::instance()->Refresh();
    if (kit::HamburgerMenu* menu = Shell::HamburgerMenu())
        menu->RefreshStyles(std::nullopt, true);
    Helper::StatusBar_Visible(true);
    attachActivated();
}

void App::applicationStateChanged(Qt::ApplicationState state)
{
    // Stores the new state and keeps the old one, which OnResuming() needs for its test.
    const Qt::ApplicationState previous = std::exchange(m_applicationState, state);
    if (state == Qt::ApplicationSuspended)
        kit::startCommand(OnSuspendingAsync());
    else if (state == Qt::ApplicationActive)
        OnResuming(previous);
}

void App::attachActivated()
{
    // Both the start and a resume come here; the test of the handle keeps a second connection from
    // doubling each refresh.
    if (!m_window || m_activated)
        return;
    m_activated = connect(m_window, &QWindow::activeChanged, this, &App::CoreWindow_Activated);
}

void App::detachActivated()
{
    // Disconnecting an empty handle does nothing, so this may run before any attach. Clearing the
    // handle lets attachActivated() connect again.
    disconnect(m_activated);
    m_activated = {};
}

// The signal also fires when the window loses activation, hence the isActive() test.
void App::CoreWindow_Activated()
{
    // The desktop does not tell a click from a switch back to the window: every activation counts.
    if (!m_window || !m_window->isActive())
        return;
    kit::NavigationService* navigation = kit::NavigationService::instance();
    if (navigation->CurrentPageType() != QLatin1String("AppInfoPage"))
        return;
    // Called by name, so the compiler does not notice a rename: the method must stay invokable
    // through the meta-object and take no arguments.
    if (kit::ViewModelBase* viewModel = navigation->currentViewModel())
        QMetaObject::invokeMethod(viewModel, "Refresh_AfterWindowActivated");
}

} // namespace Karvello::Ui
