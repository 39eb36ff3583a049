/*
 * Keeps the stack of visited pages and has the markup's frame make, show and drop them. Going to a
 * page or back asks the current view model, gets the page, shows it, changes the stack and then
 * announces the arrival. The top entry holds the live page; lower ones keep type and parameter,
 * and their page is found in m_kept or made again. Until a frame is attached no page can be made,
 * and navigation answers false.
 */
#include "NavigationService.h"

#include "Commands.h"

#include <QQmlEngine>

namespace kit {

namespace {
ViewModelBase* viewModelOf(QQuickItem* page)
{
    // A page without a viewModel property gives null, and callers then skip the notifications.
    return page ? qvariant_cast<ViewModelBase*>(page->property("viewModel")) : nullptr;
}

bool cacheEnabled(QQuickItem* page)
{
    const QString mode = page ? page->property("navigationCacheMode").toString() : QString();
    return mode == QLatin1String("Enabled") || mode == QLatin1String("Required");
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
    // Entries and kept pages belong to one frame, so a new one starts with neither.
    m_frame = frame;
    m_stack.clear();
    m_kept.clear();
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
    if (ViewModelBase* viewModel = viewModelOf(page)) {
        // Shared, because the view model's task may run on after this method has returned.
        auto args = std::make_shared<NavigatingEventArgs>();
        args->NavigationMode = mode;
        startCommand(viewModel->OnNavigatingFromAsync(args));
        // Read as soon as startCommand() returns, so a Cancel counts if it is set before the task
        // first suspends; one set later is not seen.
        if (args->Cancel)
            return false;
    }
    return true;
}

QQuickItem* NavigationService::pageFor(const QString& pageType, bool fresh)
{
    if (!m_frame)
        return nullptr;
    // A kept page that has been destroyed reads as null here and is made anew.
    QQuickItem* kept = m_kept.value(pageType);
    if (kept && !fresh)
        return kept;
    QVariant made;
    QMetaObject::invokeMethod(m_frame, "makePage", Q_RETURN_ARG(QVariant, made),
                              Q_ARG(QVariant, QUrl(m_pageRoot + pageType + QStringLiteral(".qml"))));
    auto* page = qvariant_cast<QQuickItem*>(made);
    // A page made anew in place of a kept one takes its place; the old one goes once it is left.
    if (page && cacheEnabled(page))
        m_kept.insert(pageType, page);
    return page;
}

void NavigationService::show(QQuickItem* page, bool returning)
{
    // Taken from the top of the stack, so callers change the stack after show(). For the same page
    // nothing may happen, or the page on view would be dropped.
    QPointer<QQuickItem> previous = currentPage();
    if (page == previous)
        return;
    QMetaObject::invokeMethod(m_frame, "showPage", Q_ARG(QVariant, QVariant::fromValue(page)),
                              Q_ARG(QVariant, returning));
    if (previous)
        dropUnlessKept(previous);
}

void NavigationService::dropUnlessKept(QQuickItem* page)
{
    for (const QPointer<QQuickItem>& kept : std::as_const(m_kept)) {
        // Pages are compared, not types: after a refresh m_kept holds the new page, so the old one
        // of the same type is dropped.
        if (kept == page)
            return;
    }
    QMetaObject::invokeMethod(m_frame, "dropPage", Q_ARG(QVariant, QVariant::fromValue(page)));
}

void NavigationService::arrive(const Entry& entry, NavigationMode mode)
{
    // Listeners read CurrentPageType() at once, so the stack must already be in its new state.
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

// From a stack of A, B, going to C gives A, B, C, or A, C when replacing, so Back then skips B.
QCoro::Task<bool> NavigationService::navigate(QString pageType, QVariant parameter, bool replaceCurrent)
{
    if (!leaveCurrent(Navigation::New))
        co_return false;
    // A kept page already current is shown again as it is; otherwise it comes in over the current one.
    QQuickItem* page = pageFor(pageType, false);
    // Leaving before the stack is touched keeps the current entry valid when the page cannot be
    // made.
    if (!page)
        co_return false;
    show(page, false);
    if (replaceCurrent && !m_stack.empty())
        m_stack.pop_back();
    if (!m_stack.empty())
        m_stack.back().page.clear();
    m_stack.push_back({pageType, parameter, page});
    arrive(m_stack.back(), Navigation::New);
    co_return true;
}

QCoro::Task<bool> NavigationService::GoBackAsync()
{
    if (!CanGoBack() || !leaveCurrent(Navigation::Back))
        co_return false;
    // The entry below the top, index 0 of two. It stays valid through pop_back(), which removes
    // the one after it.
    Entry& entry = m_stack[m_stack.size() - 2];
    QQuickItem* page = pageFor(entry.pageType, false);
    if (!page)
        co_return false;
    show(page, true);
    m_stack.pop_back();
    m_stack.back().page = page;
    arrive(m_stack.back(), Navigation::Back);
    co_return true;
}

// The view model is not asked through leaveCurrent(), so it cannot cancel a refresh. A given
// parameter replaces the stored one and is also used when Back returns here.
QCoro::Task<> NavigationService::RefreshAsync(std::optional<QVariant> parameter)
{
    if (m_stack.empty())
        co_return;
    Entry& entry = m_stack.back();
    if (parameter)
        entry.parameter = *parameter;
    QQuickItem* page = pageFor(entry.pageType, true);
    if (!page)
        co_return;
    show(page, false);
    // Set after show(), which needs the old page in the entry to drop it.
    entry.page = page;
    arrive(entry, Navigation::Refresh);
}

void NavigationService::Navigate(const QString& pageType, const QVariant& parameter)
{
    // Type and parameter are copied into the coroutine, so the caller's references may end while
    // it runs. The answer is discarded.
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
    QQuickItem* current = currentPage();
    // m_kept is emptied first, since dropUnlessKept() would otherwise find the pages there and
    // spare them. The page on view goes back in and stays kept.
    const QHash<QString, QPointer<QQuickItem>> kept = std::exchange(m_kept, {});
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (it.value() == current)
            m_kept.insert(it.key(), it.value());
        else if (it.value())
            dropUnlessKept(it.value());
    }
}

} // namespace kit
