#include "NavigationService.h"

#include "Commands.h"

#include <QQmlEngine>

namespace kit {

namespace {
ViewModelBase* viewModelOf(QQuickItem* page)
{
    return page ? qvariant_cast<ViewModelBase*>(page->property("viewModel")) : nullptr;
}

bool cacheDisabled(QQuickItem* page)
{
    return page && page->property("navigationCacheMode").toString() == QLatin1String("Disabled");
}
} // namespace

NavigationService::NavigationService(QObject* parent) : QObject(parent) {}

NavigationService* NavigationService::instance()
{
    static auto* service = new NavigationService();
    return service;
}

NavigationService* NavigationService::create(QQmlEngine*, QJSEngine*)
{
    auto* service = instance();
    QQmlEngine::setObjectOwnership(service, QQmlEngine::CppOwnership);
    return service;
}

void NavigationService::attachFrame(QQuickItem* frame)
{
    m_frame = frame;
    m_stack.clear();
    emit currentPageChanged();
}

QString NavigationService::CurrentPageType() const
{
    return m_stack.empty() ? QString() : m_stack.back().pageType;
}

QQuickItem* NavigationService::currentPage() const
{
    return m_stack.empty() ? nullptr : m_stack.back().page.data();
}

ViewModelBase* NavigationService::currentViewModel() const
{
    return viewModelOf(currentPage());
}

bool NavigationService::leaveCurrent(NavigationMode mode)
{
    QQuickItem* page = currentPage();
    if (!page)
        return true;
    // The page's own cancel function first: the list pages leave multi-selection this way.
    const QVariant cancelFunction = page->property("cancelOnNavigatingFrom");
    if (cancelFunction.isValid() && !cancelFunction.isNull()) {
        QVariant cancelled;
        QMetaObject::invokeMethod(page, "cancelNavigation", Q_RETURN_ARG(QVariant, cancelled));
        if (cancelled.toBool())
            return false;
    }
    if (ViewModelBase* viewModel = viewModelOf(page)) {
        auto args = std::make_shared<NavigatingEventArgs>();
        args->NavigationMode = mode;
        startCommand(viewModel->OnNavigatingFromAsync(args));
        if (args->Cancel)
            return false;
    }
    return true;
}

QQuickItem* NavigationService::show(const char* function, const QString& pageType)
{
    if (!m_frame)
        return nullptr;
    QVariant page;
    QMetaObject::invokeMethod(m_frame, function, Q_RETURN_ARG(QVariant, page),
                              Q_ARG(QVariant, QUrl(m_pageRoot + pageType + QStringLiteral(".qml"))));
    return qvariant_cast<QQuickItem*>(page);
}

void NavigationService::arrive(const Entry& entry, NavigationMode mode)
{
    emit currentPageChanged();
    if (ViewModelBase* viewModel = viewModelOf(entry.page))
        startCommand(viewModel->OnNavigatedToAsync(entry.parameter, mode, ViewModelBase::SessionState()));
}

QCoro::Task<bool> NavigationService::NavigateAsync(QString pageType, QVariant parameter)
{
    return navigate(std::move(pageType), std::move(parameter), false);
}

QCoro::Task<bool> NavigationService::NavigateReplacingAsync(QString pageType, QVariant parameter)
{
    return navigate(std::move(pageType), std::move(parameter), true);
}

QCoro::Task<bool> NavigationService::navigate(QString pageType, QVariant parameter, bool replaceCurrent)
{
    if (!leaveCurrent(Navigation::New))
        co_return false;
    replaceCurrent = replaceCurrent && !m_stack.empty();
    QQuickItem* page = show(replaceCurrent ? "replacePage" : "pushPage", pageType);
    if (!page)
        co_return false;
    if (replaceCurrent)
        m_stack.pop_back();
    m_stack.push_back({pageType, parameter, page});
    arrive(m_stack.back(), Navigation::New);
    co_return true;
}

QCoro::Task<bool> NavigationService::GoBackAsync()
{
    if (!CanGoBack() || !leaveCurrent(Navigation::Back))
        co_return false;
    m_stack.pop_back();
    QMetaObject::invokeMethod(m_frame, "popPage");
    Entry& entry = m_stack.back();
    if (cacheDisabled(entry.page) || !entry.page)
        entry.page = show("replacePage", entry.pageType);
    arrive(entry, Navigation::Back);
    co_return true;
}

QCoro::Task<> NavigationService::RefreshAsync(std::optional<QVariant> parameter)
{
    if (m_stack.empty())
        co_return;
    Entry& entry = m_stack.back();
    if (parameter)
        entry.parameter = *parameter;
    entry.page = show("replacePage", entry.pageType);
    arrive(entry, Navigation::Refresh);
}

void NavigationService::Navigate(const QString& pageType, const QVariant& parameter)
{
    startCommand([](QString type, QVariant value) -> QCoro::Task<> {
        co_await instance()->NavigateAsync(type, value);
    }(pageType, parameter));
}

void NavigationService::GoBack()
{
    startCommand([]() -> QCoro::Task<> { co_await instance()->GoBackAsync(); }());
}

void NavigationService::Refresh()
{
    startCommand(RefreshAsync());
}

void NavigationService::ClearCache(bool)
{
    if (m_stack.size() < 2 || !m_frame)
        return;
    // The pages below the current one are made anew when the user goes back to them.
    for (auto it = m_stack.begin(); it + 1 != m_stack.end(); ++it)
        it->page.clear();
}

} // namespace kit
