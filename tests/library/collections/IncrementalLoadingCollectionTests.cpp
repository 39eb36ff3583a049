#include "CollectionFixtures.h"
#include "support/Wait.h"

#include "library/collections/IncrementalLoadingCollection.h"

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <vector>

using namespace collections_test;
using OrvHelper::Collections::IncrementalLoadingCollection;
using OrvHelper::Collections::LoadMoreItemsResult;

namespace {
// A source of total numbers 0, 1, 2, ... served in pages; it writes down each request and every
// notification of the list it feeds.
struct Source {
    explicit Source(qint64 total = 0) : total(total) {}

    qint64 total;
    std::vector<qint64> offsets;
    QStringList notes;

    std::unique_ptr<IncrementalLoadingCollection<int>> list(qint32 itemsPerPage, bool withErrorHandler = true)
    {
        auto getItems = [this](qint64 offset, qint32 count, std::stop_token) {
            offsets.push_back(offset);
            std::vector<int> page;
            for (qint64 i = offset; i < std::min(total, offset + count); ++i)
                page.push_back(int(i));
            return page;
        };
        auto onError = [this](std::exception_ptr error) {
            try {
                std::rethrow_exception(error);
            } catch (const platform::Error& e) {
                notes << "error " + e.message();
            }
        };
        auto made = std::make_unique<IncrementalLoadingCollection<int>>(
            getItems, itemsPerPage, [this] { notes << "start"; }, [this] { notes << "end"; },
            withErrorHandler ? IncrementalLoadingCollection<int>::ErrorHandler(onError) : nullptr);
        made->PropertyChanged = [this](const QString& name) { notes << name; };
        return made;
    }
};

platform::Error fetchFailed()
{
    return platform::Error(platform::ErrorKind::Io, "fetch failed");
}
} // namespace

TEST(IncrementalLoadingCollection, LoadsPageAfterPageUntilOneComesBackEmpty)
{
    Source source(13);
    auto list = source.list(5);
    ScopedLog log(*list);

    const std::vector<quint32> counts = {5, 5, 3, 0};
    for (quint32 expected : counts) {
        EXPECT_TRUE(list->HasMoreItems());
        EXPECT_EQ(testing_support::wait(list->LoadMoreItemsAsync(100, {})).Count, expected);
    }
    EXPECT_FALSE(list->HasMoreItems());
    EXPECT_EQ(source.offsets, (std::vector<qint64>{0, 5, 10, 15}));
    EXPECT_EQ(list->CurrentPage(), 4);
    EXPECT_EQ(list->AddedItems(), 20);
    std::vector<int> expected(13);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(list->items(), expected);
    EXPECT_EQ(log.events.first(), "aboutToInsert 0-4 size=0") << "a page is added as one range";
    EXPECT_EQ(source.notes.mid(0, 4), (QStringList{"IsLoading", "start", "IsLoading", "end"}));
    EXPECT_EQ(source.notes.mid(12), (QStringList{"IsLoading", "start", "HasMoreItems", "IsLoading", "end"}));
}

TEST(IncrementalLoadingCollection, AppendsOnTheInterfaceThreadAfterTheCallReturns)
{
    Source source(10);
    auto list = source.list(10);
    auto task = list->LoadMoreItemsAsync(1, {});
    EXPECT_TRUE(list->IsLoading());
    EXPECT_TRUE(list->empty()) << "the items wait their turn on the interface thread";
    EXPECT_EQ(testing_support::wait(std::move(task)).Count, 10u);
    EXPECT_EQ(list->size(), 10);
    EXPECT_FALSE(list->IsLoading());
}

TEST(IncrementalLoadingCollection, CancellingEndsTheListAtOnce)
{
    {
        Source source(10);
        auto list = source.list(4);
        auto operation = list->LoadMoreItemsAsync(4);
        operation.cancel();
        EXPECT_FALSE(list->HasMoreItems()) << "before the load has even ended";
        EXPECT_EQ(testing_support::wait(std::move(operation.task)).Count, 4u)
            << "a page fetched before the cancel is kept";
        EXPECT_FALSE(list->HasMoreItems());
    }
    {
        Source source(10);
        auto list = source.list(4);
        std::stop_source stop;
        stop.request_stop();
        EXPECT_EQ(testing_support::wait(list->LoadMoreItemsAsync(4, stop.get_token())).Count, 0u);
        EXPECT_TRUE(list->empty());
        EXPECT_FALSE(list->HasMoreItems());
        EXPECT_FALSE(list->IsLoading());
    }
}

TEST(IncrementalLoadingCollection, AFailedFetchGoesToTheErrorHandlerOrToTheCaller)
{
    for (bool withErrorHandler : {true, false}) {
        Source source;
        auto list = source.list(4, withErrorHandler);
        list->GetItems = [](qint64, qint32, std::stop_token) -> std::vector<int> { throw fetchFailed(); };
        if (withErrorHandler) {
            EXPECT_EQ(testing_support::wait(list->LoadMoreItemsAsync(4, {})).Count, 0u);
            EXPECT_TRUE(source.notes.contains("error fetch failed"));
            EXPECT_FALSE(list->HasMoreItems());
        } else {
            EXPECT_THROW(testing_support::wait(list->LoadMoreItemsAsync(4, {})), platform::Error);
            EXPECT_TRUE(list->HasMoreItems()) << "nothing said the list had ended";
        }
        EXPECT_FALSE(list->IsLoading());
        EXPECT_EQ(source.notes.last(), "end");
        EXPECT_EQ(list->CurrentPage(), 1) << "the failed page is used up";
    }
}

TEST(IncrementalLoadingCollection, WithoutAPageFunctionThereIsNothingMore)
{
    Source source;
    auto list = source.list(4);
    list->GetItems = nullptr;
    EXPECT_EQ(testing_support::wait(list->LoadMoreItemsAsync(4, {})).Count, 0u);
    EXPECT_FALSE(list->HasMoreItems());
    EXPECT_EQ(list->CurrentPage(), 0);
}

TEST(IncrementalLoadingCollection, ALoadOutlivingItsListLeavesItAlone)
{
    Source source(10);
    auto list = source.list(4);
    auto task = list->LoadMoreItemsAsync(4, {});
    list.reset();
    const LoadMoreItemsResult result = testing_support::wait(std::move(task));
    EXPECT_EQ(result.Count, 0u);
}
