#pragma once

#include "ObservableCollection.h"

#include "platform/Dispatcher.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <utility>
#include <vector>

namespace OrvHelper::Collections {

struct LoadMoreItemsResult {
    quint32 Count = 0; // items added by the load
};

// A load started without a token of the caller's: the task, and its own source to cancel it with.
struct LoadMoreItemsOperation {
    QCoro::Task<LoadMoreItemsResult> task;
    std::stop_source source;

    void cancel() { source.request_stop(); }
};

// A list that a view fills page by page: each load fetches the next page of ItemsPerPage items from
// the page function and appends them on the interface thread. Once a page comes back empty, a fetch
// fails into the error handler or a load is cancelled, the list has no more items for good.
//
// Loads are started on the interface thread, one at a time. The page function runs there, on the
// caller's thread, and must be quick. A load outliving its list ends without touching it.
template <typename T> class IncrementalLoadingCollection : public ObservableCollection<T> {
public:
    // (offset, count, token) -> the items of the page at offset.
    using PageFunction = std::function<std::vector<T>(qint64 offset, qint32 count, std::stop_token token)>;
    using Handler = std::function<void()>;
    using ErrorHandler = std::function<void(std::exception_ptr error)>;

    IncrementalLoadingCollection(PageFunction getItems, qint32 itemsPerPage, Handler onStartLoading = {},
                                 Handler onEndLoading = {}, ErrorHandler onError = {})
        : GetItems(std::move(getItems)),
          m_onStartLoading(std::move(onStartLoading)),
          m_onEndLoading(std::move(onEndLoading)),
          m_onError(std::move(onError)),
          m_itemsPerPage(itemsPerPage)
    {}
    IncrementalLoadingCollection(const IncrementalLoadingCollection&) = delete;
    IncrementalLoadingCollection& operator=(const IncrementalLoadingCollection&) = delete;

    PageFunction GetItems;
    // Told the name of a property whose value changed: "IsLoading" or "HasMoreItems".
    std::function<void(const QString& propertyName)> PropertyChanged;

    qint32 ItemsPerPage() const noexcept { return m_itemsPerPage; }
    // Pages fetched so far, a failed fetch included.
    qint32 CurrentPage() const noexcept { return m_currentPage; }
    qint64 AddedItems() const noexcept { return qint64(m_currentPage) * m_itemsPerPage; }

    bool IsLoading() const noexcept { return m_isLoading; }
    // A change is told, then the start or end handler is called.
    void setIsLoading(bool value)
    {
        if (value == m_isLoading)
            return;
        m_isLoading = value;
        notify(QStringLiteral("IsLoading"));
        if (const Handler& handler = value ? m_onStartLoading : m_onEndLoading)
            handler();
    }

    // False as soon as the token of the latest load is cancelled.
    bool HasMoreItems() const noexcept { return !m_cancellationToken.stop_requested() && m_hasMoreItems; }
    void setHasMoreItems(bool value)
    {
        if (value == m_hasMoreItems)
            return;
        m_hasMoreItems = value;
        notify(QStringLiteral("HasMoreItems"));
    }

    // Loads one page; count is not used, a page is always ItemsPerPage items. An error of the page
    // function goes to the error handler, or without one fails the task once loading has ended.
    QCoro::Task<LoadMoreItemsResult> LoadMoreItemsAsync(quint32 count, std::stop_token cancellationToken);

    // The same with a token of its own, which the operation's cancel() sets.
    LoadMoreItemsOperation LoadMoreItemsAsync(quint32 count)
    {
        std::stop_source source;
        auto task = LoadMoreItemsAsync(count, source.get_token());
        return {std::move(task), std::move(source)};
    }

private:
    void notify(const QString& propertyName)
    {
        if (PropertyChanged)
            PropertyChanged(propertyName);
    }

    // The next page, or none when there is no page function or it failed into the error handler.
    std::optional<std::vector<T>> fetchPage()
    {
        if (!GetItems)
            return std::nullopt;
        const qint32 page = m_currentPage;
        m_currentPage = page + 1;
        try {
            return GetItems(qint64(page) * m_itemsPerPage, m_itemsPerPage, m_cancellationToken);
        } catch (...) {
            if (!m_onError)
                throw;
            m_onError(std::current_exception());
            return std::nullopt;
        }
    }

    Handler m_onStartLoading;
    Handler m_onEndLoading;
    ErrorHandler m_onError;
    std::stop_token m_cancellationToken;
    bool m_isLoading = false;
    bool m_hasMoreItems = true;
    qint32 m_itemsPerPage;
    qint32 m_currentPage = 0;
    // Expires with the list, so that a load waiting on the interface thread can tell.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

template <typename T>
QCoro::Task<LoadMoreItemsResult> IncrementalLoadingCollection<T>::LoadMoreItemsAsync(quint32 count,
                                                                                     std::stop_token cancellationToken)
{
    (void)count;
    const std::weak_ptr<bool> alive = m_alive;
    m_cancellationToken = std::move(cancellationToken);
    LoadMoreItemsResult result;
    setIsLoading(true);
    std::exception_ptr failure;
    try {
        std::optional<std::vector<T>> page = fetchPage();
        if (page && !page->empty() && !m_cancellationToken.stop_requested()) {
            result.Count = quint32(page->size());
            auto appendPage = [this, alive, items = std::move(*page)]() mutable {
                if (!alive.expired())
                    this->append(std::move(items));
            };
            co_await platform::Dispatcher::runOnInterfaceThread(std::move(appendPage));
            if (alive.expired())
                co_return LoadMoreItemsResult{};
        } else {
            setHasMoreItems(false);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (alive.expired()) {
        if (failure)
            std::rethrow_exception(failure);
        co_return LoadMoreItemsResult{};
    }
    setIsLoading(false);
    if (failure)
        std::rethrow_exception(failure);
    co_return result;
}

} // namespace OrvHelper::Collections
